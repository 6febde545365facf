// SPDX-License-Identifier: MIT
#include "MainFormFixture.h"
#include "TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One key press as a single data column: the key code stored as an int and the modifiers to send
// with it.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

// Registers Key with the meta-type system so that QTest::addColumn<Key> and QFETCH can carry it.
// The macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Key)

// What the lists offer beyond the page's buttons, on the real main window:
// keys, double-click, drop, undo and redo, paste, the right-click menu.
class ListGesturesTest : public QObject, private MainFormFixture {
    Q_OBJECT
private slots:
    // Runs before each test function and before each of its data rows, so every row starts from a
    // fresh fixture set up by setUp.
    void init();
    void cleanup();
    void keysRunThePagesHandlers_data();
    void keysRunThePagesHandlers();
    void keysOnTheTabsActOnThePagesList_data();
    void keysOnTheTabsActOnThePagesList();
    void keysOnTheTabsOfOtherPagesDoNothing();
    void undoAndRedoGreyedWithNothingToDo();
    void everyChangeIsTakenBackAndMadeAgain_data();
    void everyChangeIsTakenBackAndMadeAgain();
    void listReplacedFromOutsideLeavesNothingToTakeBack();
    void pasteRefusesWhatCodePage932CannotHold_data();
    void pasteRefusesWhatCodePage932CannotHold();
    void doubleClickCopiesTheEntryAlone_data();
    void doubleClickCopiesTheEntryAlone();
    void rightClickMenuShowsTheActionsAndTheirKeys();
    void controlsWithoutCaptionHaveAccessibleNames();

private:
    // The list of the page, on show, holding A B C with B selected and
    // current; or none of them, after a click below them.
    void prepare(int page, bool onB = true);
    // Joins the texts of the selected rows in row order. For example, A and B selected give "AB",
    // and no selection gives an empty string. This lets one string compare a whole selection.
    QString selected(int page) const;
    // Sends the key straight to the page's list widget, whichever widget has the focus. Key keeps
    // the code as an int, hence the cast back to Qt::Key.
    void press(int page, const Key &key);
    // The form's first TabStrip child, looked up anew on each call.
    TabStrip *tabs() const { return form->findChild<TabStrip *>(); }
    // A row of the key table, the key pressed on the list or on the tabs.
    void checkKeyRow(bool onTheTabs);
};

void ListGesturesTest::init()
{
    setUp();
}

void ListGesturesTest::cleanup()
{
    tearDown();
}

// Switches to the page first so that its list is on show before the click lands on it. The click
// is what sets the selection and the current item, and QTRY_VERIFY waits until the focus has
// reached the list.
void ListGesturesTest::prepare(int page, bool onB)
{
    form->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(page);
    EntryArray entries;
    for (const char *text : {"A", "B", "C"})
        entries.append(text);
    model(page)->setEntries(std::move(entries));
    TEntryListBox *view = list(page);
    // visualRect is in viewport coordinates, which is why the clicks go to the viewport and not to
    // the list itself.
    const QRect rowB = view->visualRect(model(page)->index(1, 0));
    // Three row heights below B's centre is the middle of the fifth row slot, with rows of equal
    // height. For example, rows 20 pixels high put B's centre at y 30 and the click at y 90, past
    // C's row ending at 60, so it hits no entry.
    const QPoint belowC = rowB.center() + QPoint(0, 3 * rowB.height());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onB ? rowB.center() : belowC);
    QTRY_VERIFY(view->hasFocus());
}

QString ListGesturesTest::selected(int page) const
{
    QString letters;
    for (int row = 0; row < model(page)->rowCount(); ++row)
        if (list(page)->selectionModel()->isSelected(model(page)->index(row, 0)))
            letters += model(page)->index(row, 0).data().toString();
    return letters;
}

void ListGesturesTest::press(int page, const Key &key)
{
    QTest::keyClick(list(page), Qt::Key(key.key), key.modifiers);
}

// Each row gives the key, the texts queued for the dialogs or the editor, and the clipboard before
// the key. It then gives the rows, the selected letters and the clipboard expected after it. The
// last column is the question text or input title that was shown, or empty when none was shown.
void ListGesturesTest::keysRunThePagesHandlers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<Key>("key");
    QTest::addColumn<QByteArrayList>("typed");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("rowsAfter");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("asked");

    const QStringList abc{"A", "B", "C"};
    const QString deleteQuestion = QStringLiteral("選択項目を削除します。\nよろしいですか？");
    // Pages 1 and 2 (indices 0 and 1) get the same rows; the row names count pages from one.
    for (const int page : {0, 1}) {
        const QByteArray p = QByteArray("page ") + QByteArray::number(page + 1) + ": ";
        // After prepare, B is selected and current. F2 replaces B and the selection moves on to C.
        // Delete with Yes leaves nothing selected. Delete with no Yes queued keeps all three
        // entries.
        QTest::newRow(p + "Insert adds") << page << Key{Qt::Key_Insert, {}} << QByteArrayList{"D"} << ""
                                         << QStringList{"A", "B", "C", "D"} << "B" << "" << "文字列の入力";
        QTest::newRow(p + "F2 edits the current entry") << page << Key{Qt::Key_F2, {}} << QByteArrayList{"X"} << ""
                                                         << QStringList{"A", "X", "C"} << "C" << "" << "文字列の更新";
        QTest::newRow(p + "Delete asks, Yes deletes") << page << Key{Qt::Key_Delete, {}} << QByteArrayList{"yes"} << ""
                                                       << QStringList{"A", "C"} << "" << "" << deleteQuestion;
        QTest::newRow(p + "Delete asks, No keeps") << page << Key{Qt::Key_Delete, {}} << QByteArrayList{} << ""
                                                    << abc << "B" << "" << deleteQuestion;
        QTest::newRow(p + "Ctrl+C copies") << page << Key{Qt::Key_C, Qt::ControlModifier} << QByteArrayList{} << ""
                                           << abc << "B" << "B" << "";
        QTest::newRow(p + "Ctrl+Insert copies, as the desktop has it") << page << Key{Qt::Key_Insert, Qt::ControlModifier}
                                                                       << QByteArrayList{} << "" << abc << "B" << "B" << "";
        QTest::newRow(p + "Alt+Up moves up") << page << Key{Qt::Key_Up, Qt::AltModifier} << QByteArrayList{} << ""
                                             << QStringList{"B", "A", "C"} << "B" << "" << "";
        QTest::newRow(p + "Alt+Down moves down") << page << Key{Qt::Key_Down, Qt::AltModifier} << QByteArrayList{}
                                                 << "" << QStringList{"A", "C", "B"} << "B" << "" << "";
        QTest::newRow(p + "Ctrl+A selects all") << page << Key{Qt::Key_A, Qt::ControlModifier} << QByteArrayList{}
                                                << "" << abc << "ABC" << "" << "";
        QTest::newRow(p + "Shift+Insert pastes, as the desktop has it")
            << page << Key{Qt::Key_Insert, Qt::ShiftModifier} << QByteArrayList{} << "P" << QStringList{"A", "B", "C", "P"}
            << "B" << "P" << "";
        // The paste splits on CRLF and on LF and drops the empty lines, so "P\r\n\nQ\n" adds only
        // P and Q. Pasting leaves the clipboard as it was.
        QTest::newRow(p + "Ctrl+V adds each line") << page << Key{Qt::Key_V, Qt::ControlModifier} << QByteArrayList{}
                                                   << "P\r\n\nQ\n" << QStringList{"A", "B", "C", "P", "Q"} << "B"
                                                   << "P\r\n\nQ\n" << "";
    }
    // Page 3 (index 2) goes through the editor, not an input dialog, so nothing is asked. Its
    // entries may hold line breaks, and rows() shows each break as ⏎.
    QTest::newRow("page 3: Insert opens the editor") << 2 << Key{Qt::Key_Insert, {}} << QByteArrayList{"D\r\nE"} << ""
                                                     << QStringList{"A", "B", "C", "D ⏎ E"} << "B" << "" << "";
    QTest::newRow("page 3: F2 edits in the editor") << 2 << Key{Qt::Key_F2, {}} << QByteArrayList{"X"} << ""
                                                    << QStringList{"A", "X", "C"} << "C" << "" << "";
    QTest::newRow("page 3: Delete asks") << 2 << Key{Qt::Key_Delete, {}} << QByteArrayList{"yes"} << ""
                                         << QStringList{"A", "C"} << "" << "" << deleteQuestion;
    QTest::newRow("page 3: Ctrl+C copies the preview") << 2 << Key{Qt::Key_C, Qt::ControlModifier} << QByteArrayList{}
                                                       << "" << abc << "B" << "B" << "";
    QTest::newRow("page 3: Ctrl+V adds the text as one") << 2 << Key{Qt::Key_V, Qt::ControlModifier}
                                                         << QByteArrayList{} << "P\nQ" << QStringList{"A", "B", "C", "P ⏎ Q"}
                                                         << "B" << "P\nQ" << "";
}

void ListGesturesTest::keysRunThePagesHandlers()
{
    // The key goes to the list itself.
    checkKeyRow(false);
}

// The focus starts on the tabs: the page's list keys work from there, on the
// page's list, with the same questions.
void ListGesturesTest::keysOnTheTabsActOnThePagesList_data()
{
    // Reuses the same rows, so keys sent from the tabs must give exactly what the same keys give
    // on the list.
    keysRunThePagesHandlers_data();
}

void ListGesturesTest::keysOnTheTabsActOnThePagesList()
{
    checkKeyRow(true);
}

// Pages 4 to 6 have no entry list. Keys on their tabs must not reach page 1's list, which stays at
// A B C with B selected and no dialog opened.
void ListGesturesTest::keysOnTheTabsOfOtherPagesDoNothing()
{
    prepare(0);
    auto *pagesControl = form->findChild<QTabWidget *>("PageControl1");
    for (const int page : {3, 4, 5}) {
        pagesControl->setCurrentIndex(page);
        // Focus can arrive after setFocus returns, so the test waits for it before sending keys.
        tabs()->setFocus();
        QTRY_VERIFY(tabs()->hasFocus());
        for (const Key &key : {Key{Qt::Key_Insert, {}}, Key{Qt::Key_Delete, {}}, Key{Qt::Key_A, Qt::ControlModifier}})
            QTest::keyClick(tabs(), Qt::Key(key.key), key.modifiers);
    }
    QVERIFY(dialogs->inputs.isEmpty());
    QVERIFY(dialogs->questions.isEmpty());
    QCOMPARE(rows(0), (QStringList{"A", "B", "C"}));
    QCOMPARE(selected(0), QStringLiteral("B"));
}

// The menu shows 元に戻す and やり直し greyed while there is nothing to do.
void ListGesturesTest::undoAndRedoGreyedWithNothingToDo()
{
    // Returns true when no action has that text, so the greyed checks fail rather than pass if an
    // action is missing.
    const auto enabled = [this](int page, const QString &text) {
        for (const QAction *action : list(page)->actions())
            if (action->text() == text)
                return action->isEnabled();
        return true;
    };
    const QString undo = QStringLiteral("元に戻す(&Z)");
    const QString redo = QStringLiteral("やり直し(&Y)");
    // Before any change, undo and redo are greyed on all three lists.
    for (int page = 0; page < 3; ++page) {
        QVERIFY(!enabled(page, undo));
        QVERIFY(!enabled(page, redo));
    }
    prepare(0);
    // Alt+Up moves B above A and records one step, on page 1's list alone. The check at 204 shows
    // that page 2's history stays empty.
    press(0, {Qt::Key_Up, Qt::AltModifier});
    QVERIFY(enabled(0, undo));
    QVERIFY(!enabled(0, redo));
    QVERIFY(!enabled(1, undo));
    press(0, {Qt::Key_Z, Qt::ControlModifier});
    QVERIFY(!enabled(0, undo));
    QVERIFY(enabled(0, redo));
    press(0, {Qt::Key_Y, Qt::ControlModifier});
    QVERIFY(enabled(0, undo));
    QVERIFY(!enabled(0, redo));
    // A list replaced from outside has nothing left to take back.
    model(0)->setEntries(EntryArray());
    QVERIFY(!enabled(0, undo));
    QVERIFY(!enabled(0, redo));
}

// Shared by the two key tests, which run the same data rows: one sends the key to the list, the
// other to the tabs.
void ListGesturesTest::checkKeyRow(bool onTheTabs)
{
    QFETCH(int, page);
    QFETCH(Key, key);
    QFETCH(QByteArrayList, typed);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, rowsAfter);
    QFETCH(QString, selectedAfter);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, asked);

    // prepare comes before the queues are filled, so its click and entries cannot use up a queued
    // answer or text.
    prepare(page);
    // "yes" answers the question; anything else is typed into the dialog or the editor.
    if (typed == QByteArrayList{"yes"})
        dialogs->answers = {Dialogs::Answer::Yes};
    else
        dialogs->typedTexts = editor.typed = typed;
    // The clipboard is set even when the column is empty, so an empty clipboardAfter means nothing
    // was copied. Without this, text left by an earlier row would still be there.
    QGuiApplication::clipboard()->setText(clipboard);

    if (onTheTabs) {
        tabs()->setFocus();
        QTRY_VERIFY(tabs()->hasFocus());
        QTest::keyClick(tabs(), Qt::Key(key.key), key.modifiers);
    } else {
        press(page, key);
    }
    QCOMPARE(rows(page), rowsAfter);
    QCOMPARE(selected(page), selectedAfter);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    // Only the first question or input counts, and a question wins over an input title. The asked
    // column holds whichever of them was shown.
    const QString question = dialogs->questions.isEmpty() ? QString() : dialogs->questions.first().text;
    const QString input = dialogs->inputs.isEmpty() ? QString() : dialogs->inputs.first().title;
    QCOMPARE(question.isEmpty() ? input : question, asked);
}

// Each kind of change by its key, then Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y: the
// list, its selection, its caret and page 3's preview come back as they were.
void ListGesturesTest::everyChangeIsTakenBackAndMadeAgain_data()
{
    // Seven kinds of change on pages 1 and 3 with a caret on B. Two more rows on page 1 click
    // below the entries, so there is no caret.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("caret");
    for (const int page : {0, 2})
        for (const char *change : {"add", "edit", "delete", "up", "down", "drag", "paste"})
            QTest::addRow("page %d: %s", page + 1, change) << page << QString::fromLatin1(change) << true;
    // Ctrl+A after a click below the entries selects them all with no caret,
    // and a paste adds entries for them to move past; no caret comes back.
    for (const char *change : {"down", "drag"})
        QTest::addRow("page 1: %s, no caret, all selected and a paste", change)
            << 0 << QString::fromLatin1(change) << false;
}

void ListGesturesTest::everyChangeIsTakenBackAndMadeAgain()
{
    QFETCH(int, page);
    QFETCH(QString, change);
    QFETCH(bool, caret);
    // With caret false, prepare clicks below C and leaves no current item. Ctrl+A then selects A B
    // C, and the paste adds P and Q after them as a step of its own.
    prepare(page, caret);
    // The same clipboard feeds the "paste" change and the paste done for the no-caret rows.
    QGuiApplication::clipboard()->setText(QStringLiteral("P\nQ"));
    if (!caret) {
        press(page, {Qt::Key_A, Qt::ControlModifier});
        press(page, {Qt::Key_V, Qt::ControlModifier});
        QCOMPARE(rows(page), (QStringList{"A", "B", "C", "P", "Q"}));
        QCOMPARE(selected(page), QStringLiteral("ABC"));
    }
    auto *preview = form->findChild<QPlainTextEdit *>("Memo1");
    const QStringList before = rows(page);
    const QString selectedBefore = selected(page);
    const int currentBefore = list(page)->currentIndex().row();
    const QString previewBefore = preview->toPlainText();

    // Queues a typed text and a Yes answer for whichever change asks. A change that asks nothing
    // leaves them unused.
    editor.typed = {"X"};
    dialogs->typedTexts = {"X"};
    dialogs->answers = {Dialogs::Answer::Yes};
    // "drag" emits entriesDropped with the row count, as a drop below the last entry would, with
    // no real mouse drag.
    if (change == "add")
        press(page, {Qt::Key_Insert, {}});
    else if (change == "edit")
        press(page, {Qt::Key_F2, {}});
    else if (change == "delete")
        press(page, {Qt::Key_Delete, {}});
    else if (change == "up")
        press(page, {Qt::Key_Up, Qt::AltModifier});
    else if (change == "down")
        press(page, {Qt::Key_Down, Qt::AltModifier});
    else if (change == "drag")
        emit list(page)->entriesDropped(model(page)->rowCount());
    else
        press(page, {Qt::Key_V, Qt::ControlModifier});
    const QStringList after = rows(page);
    const QString selectedAfter = selected(page);
    const int currentAfter = list(page)->currentIndex().row();
    // Makes sure the change really moved or altered entries. Without this, the undo checks below
    // could pass on a list that never changed.
    QVERIFY(after != before);

    // Ctrl+Z must bring back the rows, the selection, the current row and page 3's preview as they
    // were before the change.
    press(page, {Qt::Key_Z, Qt::ControlModifier});
    QCOMPARE(rows(page), before);
    QCOMPARE(selected(page), selectedBefore);
    QCOMPARE(list(page)->currentIndex().row(), currentBefore);
    QCOMPARE(preview->toPlainText(), previewBefore);
    // Ctrl+Shift+Z redoes the change. Ctrl+Z and then Ctrl+Y at 318 check the other redo key.
    press(page, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier});
    QCOMPARE(rows(page), after);
    QCOMPARE(selected(page), selectedAfter);
    QCOMPARE(list(page)->currentIndex().row(), currentAfter);
    press(page, {Qt::Key_Z, Qt::ControlModifier});
    press(page, {Qt::Key_Y, Qt::ControlModifier});
    QCOMPARE(rows(page), after);
    // Nothing more to take back than the one change (and the paste before it).
    press(page, {Qt::Key_Z, Qt::ControlModifier});
    press(page, {Qt::Key_Z, Qt::ControlModifier});
    if (!caret)
        press(page, {Qt::Key_Z, Qt::ControlModifier});
    // A B C is what prepare set. Extra Ctrl+Z presses with nothing left to take back must leave it
    // as it is.
    QCOMPARE(rows(page), (QStringList{"A", "B", "C"}));
}

// As a load does: steps noted for the old entries must not touch the new ones.
void ListGesturesTest::listReplacedFromOutsideLeavesNothingToTakeBack()
{
    prepare(0);
    // Alt+Up records a step for the old A B C. After setEntries, Ctrl+Z must not apply that step
    // to X Y.
    press(0, {Qt::Key_Up, Qt::AltModifier});
    EntryArray entries;
    entries.append("X");
    entries.append("Y");
    model(0)->setEntries(std::move(entries));
    press(0, {Qt::Key_Z, Qt::ControlModifier});
    QCOMPARE(rows(0), (QStringList{"X", "Y"}));
}

void ListGesturesTest::pasteRefusesWhatCodePage932CannotHold_data()
{
    // The page column comes from the fixture's addEveryListPage.
    addEveryListPage();
}

// One line that code page 932 cannot hold refuses the whole paste, with the
// message that names the character; nothing is added, nothing to take back.
void ListGesturesTest::pasteRefusesWhatCodePage932CannotHold()
{
    QFETCH(int, page);
    prepare(page);
    // P and Q alone would be accepted. The middle line with the emoji refuses all three lines.
    QGuiApplication::clipboard()->setText(QStringLiteral("P\nx😀y\nQ"));
    press(page, {Qt::Key_V, Qt::ControlModifier});
    QCOMPARE(rows(page), (QStringList{"A", "B", "C"}));
    QCOMPARE(dialogs->notices.size(), 1);
    // Each notice is a pair of its kind and its text.
    QCOMPARE(dialogs->notices.first().first, Dialogs::Notice::Caution);
    QVERIFY(dialogs->notices.first().second.contains(QStringLiteral("😀")));
    // A refused paste records no step, so Ctrl+Z leaves the list as it is.
    press(page, {Qt::Key_Z, Qt::ControlModifier});
    QCOMPARE(rows(page), (QStringList{"A", "B", "C"}));
}

void ListGesturesTest::doubleClickCopiesTheEntryAlone_data()
{
    addEveryListPage();
}

void ListGesturesTest::doubleClickCopiesTheEntryAlone()
{
    QFETCH(int, page);
    // prepare leaves B selected, and the Ctrl+click adds A, so two entries are selected before the
    // double-click.
    prepare(page);
    TEntryListBox *view = list(page);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view->visualRect(model(page)->index(0, 0)).center());
    QCOMPARE(selected(page), QStringLiteral("AB"));
    const QPoint third = view->visualRect(model(page)->index(2, 0)).center();
    // The plain click first reduces the selection to C. The double-click must then copy C alone,
    // keep C selected and current, and on page 3 show C in the preview.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("C"));
    QCOMPARE(selected(page), QStringLiteral("C"));
    QCOMPARE(view->currentIndex().row(), 2);
    if (page == 2)
        QCOMPARE(form->findChild<QPlainTextEdit *>("Memo1")->toPlainText(), QStringLiteral("C"));
}

void ListGesturesTest::rightClickMenuShowsTheActionsAndTheirKeys()
{
    for (int page = 0; page < 3; ++page) {
        TEntryListBox *view = list(page);
        // With ActionsContextMenu, the right-click menu is the list's own actions in order.
        // Separators are skipped, and each action is shown as its text, a tab and its shortcut.
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList shown;
        for (const QAction *action : view->actions())
            if (!action->isSeparator())
                shown << action->text() + QLatin1Char('\t') + action->shortcut().toString();
        // The common actions show the desktop's own key for them (redo is
        // Ctrl+Shift+Z on Linux desktops, Ctrl+Y where the scheme is Windows').
        const auto desktops = [](QKeySequence::StandardKey key) { return QKeySequence(key).toString(); };
        QCOMPARE(shown, (QStringList{"追加(&A)\tIns", "編集(&E)\tF2", "削除(&D)\tDel", "クリップボードへ(&C)\tCtrl+C",
                                     "上へ(&U)\tAlt+Up", "下へ(&N)\tAlt+Down", "元に戻す(&Z)\tCtrl+Z",
                                     "やり直し(&Y)\t" + desktops(QKeySequence::Redo), "貼り付け(&V)\tCtrl+V",
                                     "すべて選択(&L)\tCtrl+A", "絞り込み(&F)\tCtrl+F"}));
    }
}

// Each control must have an accessible name, and the 11 names must all differ. Removing duplicates
// and counting 11 checks that. QVERIFY2 names the control that fails.
void ListGesturesTest::controlsWithoutCaptionHaveAccessibleNames()
{
    // The game and calendar pages build their controls when first shown.
    auto *pages = form->findChild<QTabWidget *>("PageControl1");
    // Shows page 4 and then page 5 so that their controls exist before the lookup.
    pages->setCurrentIndex(3);
    pages->setCurrentIndex(4);
    QStringList names;
    for (const char *control : {"ListBox1", "ListBox2", "ListBox3", "Memo1", "ComboBox1", "ComboBox2", "ComboBox3",
                                "ListBox4", "MonthList", "YearUpDown", "CCalendar1"}) {
        const QWidget *widget = form->findChild<QWidget *>(QLatin1String(control));
        QVERIFY2(widget && !widget->accessibleName().isEmpty(), control);
        names << widget->accessibleName();
    }
    names.removeDuplicates();
    QCOMPARE(names.size(), 11);
}

// Creates the application and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ListGesturesTest)
#include "tst_listgestures.moc"
