// SPDX-License-Identifier: MIT
#include "Cp932.h"
#include "EntryFinder.h"
#include "FilterField.h"
#include "MainFormFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Encodes through Cp932, so the entries hold the same code page 932 bytes the list files store.
EntryArray entriesOf(const QStringList &texts)
{
    EntryArray entries;
    for (const QString &text : texts)
        entries.append(Cp932::encode(text).bytes);
    return entries;
}

} // namespace

// Find as you type: the finder alone, then the filter on the real main window.
class ListFilterTest : public QObject, private MainFormFixture {
    Q_OBJECT
private slots:
    void findFoldsWidthAndCase_data();
    void findFoldsWidthAndCase();
    void findMatchesFoldingTextByText();
    void findAsTypedMatchesAFreshFind();

    void init();
    void cleanup();
    // Each _data slot that calls addEveryListPage takes its rows from the fixture, and the test
    // runs once for each row it adds.
    void typingOpensTheFilter_data() { addEveryListPage(); }
    void typingOpensTheFilter();
    void escapeShowsEveryEntryWithTheSelection_data() { addEveryListPage(); }
    void escapeShowsEveryEntryWithTheSelection();
    void downGoesIntoTheList();
    void enterCopiesWhatIsFound_data();
    void enterCopiesWhatIsFound();
    void previewShowsOnlyWhatIsShown();
    void editAndDeleteWorkOnTheEntriesShown_data() { addEveryListPage(); }
    void editAndDeleteWorkOnTheEntriesShown();
    void movesAreGreyedWhileFiltered_data() { addEveryListPage(); }
    void movesAreGreyedWhileFiltered();
    void addClearsTheFilter_data() { addEveryListPage(); }
    void addClearsTheFilter();
    void inputMethodComposesInTheField();

private:
    // The page on show, its list holding `texts`, the list with the focus.
    void prepare(int page, const QStringList &texts = {"A1", "B1", "A2", "B2", "A3"});
    // Typed as a user would: into whatever has the focus.
    void type(const QString &text);
    // Texts of the selected rows in row order, joined by spaces, so a whole selection can be
    // compared as one string.
    QString selected(int page) const;
    // Matches the action's text exactly, & mnemonic included, and gives nullptr when no action of
    // the list has that text.
    QAction *action(int page, const QString &text) const;
};

void ListFilterTest::findFoldsWidthAndCase_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<int>>("found");

    const QStringList faces{"(^o^)", "（＾ｏ＾）", "ｗｗｗ", "ＯＫ", "ｶｵ", "かお", "kao-x"};
    // Folding width makes ^ match its full-width form, so both (^o^) at index 0 and its full-width
    // twin at 1 are found.
    QTest::newRow("^ finds ＾") << faces << "^" << std::vector<int>{0, 1};
    QTest::newRow("＾ finds ^") << faces << "＾" << std::vector<int>{0, 1};
    // Each typed character folds to match a full-width one in entry 0, and W matches the
    // full-width lower-case w, so width and case fold together.
    QTest::newRow("across full-width signs") << QStringList{"（＾ω＾）ｗ 0700", "entry (-_-)"} << "^)W"
                                             << std::vector<int>{0};
    QTest::newRow("w finds ｗ") << faces << "w" << std::vector<int>{2};
    // Index 3 holds a full-width capital O and index 6 a plain o; both fold to the typed o.
    QTest::newRow("o finds Ｏ and ｏ") << faces << "o" << std::vector<int>{0, 1, 3, 6};
    QTest::newRow("half-width kana finds full-width") << faces << "カオ" << std::vector<int>{4};
    // Width folds but hiragana and katakana stay apart, so only index 5 matches.
    QTest::newRow("hiragana is not katakana") << faces << "かお" << std::vector<int>{5};
    // Half-width voiced marks join the kana before them, and only those.
    QTest::newRow("ﾊﾟ finds パ") << QStringList{"ﾊﾟ", "ハ", "(ﾟ∀ﾟ)"} << "パ" << std::vector<int>{0};
    QTest::newRow("パ finds ﾊﾟ and no ハ") << QStringList{"ハ", "ﾊﾟ"} << "ﾊﾟ" << std::vector<int>{1};
    // The mark after a bracket is not joined to it, so typing the bracket and the mark finds the
    // face but not the kana that takes the mark.
    QTest::newRow("a lone mark after a bracket") << QStringList{"(ﾟ∀ﾟ)", "ﾊﾟ"} << "(ﾟ" << std::vector<int>{0};
    QTest::newRow("an acute accent") << QStringList{"(´・ω・`)", "ｅ"} << "´" << std::vector<int>{0};
    QTest::newRow("nothing found") << faces << "z" << std::vector<int>{};
    QTest::newRow("an empty list") << QStringList{} << "a" << std::vector<int>{};
    QTest::newRow("a text of lines, on its last line")
        << QStringList{"one\r\ntwo\r\nthree", "four"} << "THREE" << std::vector<int>{0};
    // The CR LF inside an entry is matched like any other characters.
    QTest::newRow("across a line break") << QStringList{"ab\r\ncd"} << "b\r\nc" << std::vector<int>{0};
    // Past what a row shows: the whole entry counts.
    QTest::newRow("beyond the shown start") << QStringList{QString(3000, QLatin1Char('x')) + "end", "x"} << "END"
                                           << std::vector<int>{0};
}

void ListFilterTest::findFoldsWidthAndCase()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, typed);
    QFETCH(std::vector<int>, found);
    EntryFinder finder;
    // find gives the indices of matching entries in ascending order.
    QCOMPARE(finder.find(entriesOf(entries), typed), found);
}

// The list folds a character of code page 932 at a time: every entry is
// found as folding its whole text would find it, marks, bad bytes and all.
void ListFilterTest::findMatchesFoldingTextByText()
{
    // Encoded kana with marks, full-width and compatibility forms, and raw byte arrays that do not
    // form whole characters.
    const QList<QByteArray> tricky{
        Cp932::encode(u"ﾊﾟﾋﾟﾌﾟ").bytes, Cp932::encode(u"(ﾟ∀ﾟ)").bytes, Cp932::encode(u"ｶﾞｷﾞ").bytes,
        Cp932::encode(u"(´・ω・`)").bytes, Cp932::encode(u"ＡＢＣａｂｃ").bytes, Cp932::encode(u"ⅰⅱ①㍉").bytes,
        Cp932::encode(u"ﾞ先頭").bytes, QByteArray("\x82"), QByteArray("a\x82"), QByteArray("\x82\x20x"),
        QByteArray("\xff\x80\xa0"), QByteArray("ok\x81"), Cp932::encode(u"～〜―‐").bytes,
    };
    EntryArray entries;
    for (const QByteArray &entry : tricky)
        entries.append(entry);
    // The fixed texts are then joined by every entry's own decoded text, so each entry is also
    // searched for as a whole.
    QStringList typed{"ﾟ", "゚", "パ", "ハ", "ガ", "ｶ", "´", " ", "abc", "i", "ミリ", "1", "\uFFFD", "~", "x", "先"};
    for (const QByteArray &entry : tricky)
        typed << Cp932::decode(entry);
    EntryFinder finder;
    for (const QString &text : typed) {
        std::vector<int> expected;
        // The expected answer folds each whole decoded entry and the typed text with
        // foldedForFind; the finder must give the same indices in the same order.
        for (int i = 0; i < int(tricky.size()); ++i)
            if (foldedForFind(Cp932::decode(tricky[i])).contains(foldedForFind(text)))
                expected.push_back(i);
        QCOMPARE(finder.find(entries, text), expected);
    }
}

// Typing, erasing and typing again, on lists that change between finds:
// every answer is what a finder that remembers nothing gives.
void ListFilterTest::findAsTypedMatchesAFreshFind()
{
    // A fixed seed makes every run draw the same lists and typing.
    QRandomGenerator random(2026);
    const QStringList pieces{"a", "Ａ", "b", "ab", "（", "^", "＾", "ω"};
    for (int round = 0; round < 200; ++round) {
        QStringList texts;
        // bounded(40) gives between 0 and 39 texts, each made of three random pieces, so empty
        // lists occur too.
        for (int i = int(random.bounded(40)); i > 0; --i)
            texts << pieces[random.bounded(pieces.size())] + pieces[random.bounded(pieces.size())]
                         + pieces[random.bounded(pieces.size())];
        EntryArray entries = entriesOf(texts);
        EntryFinder finder;
        QString typed;
        for (int step = 0; step < 12; ++step) {
            // Out of 10: 0 to 5 types a piece, 6 to 8 erases one character, and 9 cuts the list
            // down.
            const auto choice = random.bounded(10);
            if (choice < 6)
                typed += pieces[random.bounded(pieces.size())];
            else if (choice < 9)
                typed.chop(1);
            else {
                // Keeps the texts from a random index on; qMax keeps the bound at 1 or more when
                // the list is empty.
                entries = entriesOf(texts.mid(int(random.bounded(qMax(1, int(texts.size()))))));
                // The list has changed, so the finder is told to drop what it kept from earlier
                // finds.
                finder.forget();
            }
            // A new EntryFinder that has seen nothing is the reference for every step.
            QCOMPARE(finder.find(entries, typed), EntryFinder().find(entries, typed));
        }
    }
}

void ListFilterTest::init()
{
    // The fixture builds a fresh main window before each test and tearDown removes it afterwards.
    setUp();
}

void ListFilterTest::cleanup()
{
    tearDown();
}

void ListFilterTest::prepare(int page, const QStringList &texts)
{
    form->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(page);
    model(page)->setEntries(entriesOf(texts));
    list(page)->setFocus();
    // Focus moves through events, so QTRY waits for it to arrive.
    QTRY_VERIFY(list(page)->hasFocus());
}

void ListFilterTest::type(const QString &text)
{
    // Keys go to whichever widget has the focus, so the first character can open the field and the
    // next land in it; only Latin-1 characters can be typed this way.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

QString ListFilterTest::selected(int page) const
{
    QStringList texts;
    for (int row = 0; row < model(page)->rowCount(); ++row)
        if (list(page)->selectionModel()->isSelected(model(page)->index(row, 0)))
            texts << model(page)->index(row, 0).data().toString();
    // An empty string means nothing is selected.
    return texts.join(QLatin1Char(' '));
}

QAction *ListFilterTest::action(int page, const QString &text) const
{
    for (QAction *candidate : list(page)->actions())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

void ListFilterTest::typingOpensTheFilter()
{
    QFETCH(int, page);
    prepare(page);
    const EntryArray before = model(page)->entries();
    type("a");
    FilterField *field = list(page)->filterField();
    QVERIFY(field && field->isVisible());
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("a"));
    QCOMPARE(field->accessibleName(), QStringLiteral("絞り込み"));
    // The a typed into the list opened the field, and it matches A1, A2 and A3 regardless of case.
    QCOMPARE(rows(page), (QStringList{"A1", "A2", "A3"}));
    type("2");
    QCOMPARE(rows(page), QStringList{"A2"});
    // The field sits inside the list: the page's declared controls stay put.
    QVERIFY(list(page)->geometry().contains(field->geometry()));
    // The list's row area mapped into the field's parent; the field must not cover any row.
    const QRect rowArea(list(page)->viewport()->mapTo(field->parentWidget(), QPoint()), list(page)->viewport()->size());
    QVERIFY(!rowArea.intersects(field->geometry()));
    // Emptying the field shows every entry; the list itself never changed.
    QTest::keyClick(field, Qt::Key_Backspace);
    // Two backspaces, one for each of the two characters typed, leave the field empty.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(rows(page), (QStringList{"A1", "B1", "A2", "B2", "A3"}));
    // Filtering only hides rows: the model's entries are the same as before.
    QVERIFY(model(page)->entries() == before);

    // Ctrl+F opens it empty; Esc in the list closes it, empty as it is.
    action(page, QStringLiteral("絞り込み(&F)"))->trigger();
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), QString());
    // Down leaves the field for the list while the field stays open.
    QTest::keyClick(field, Qt::Key_Down);
    QVERIFY(list(page)->hasFocus());
    QTest::keyClick(list(page), Qt::Key_Escape);
    QVERIFY(field->isHidden());
}

void ListFilterTest::escapeShowsEveryEntryWithTheSelection()
{
    QFETCH(int, page);
    QStringList many;
    // Zero-padded to four digits, so entry 0000 to entry 0999 all share the same width.
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("entry %1").arg(i, 4, 10, QLatin1Char('0'));
    prepare(page, many);
    // The field leaves the scroll bar free, shown or not.
    const auto scrollBarFree = [this, page] {
        const QScrollBar *bar = list(page)->verticalScrollBar();
        const QRect barArea(bar->mapTo(list(page)->parentWidget(), QPoint()), bar->size());
        return !bar->isVisible() || !barArea.intersects(list(page)->filterField()->geometry());
    };
    type("09");
    // 09 still matches many entries, so the list scrolls and its bar shows.
    QVERIFY(list(page)->verticalScrollBar()->isVisible());
    QTRY_VERIFY(scrollBarFree());
    type("00");
    QTRY_VERIFY(scrollBarFree());
    // Once the bar is gone the field spans the whole contents width of the list.
    QTRY_COMPARE(list(page)->filterField()->width(), list(page)->contentsRect().width());
    QCOMPARE(rows(page), QStringList{"entry 0900"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(list(page)->hasFocus());
    // Space selects the one row shown.
    QTest::keyClick(list(page), Qt::Key_Space);
    QCOMPARE(selected(page), QStringLiteral("entry 0900"));
    list(page)->filterField()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(list(page)->filterField()->isHidden());
    QVERIFY(list(page)->hasFocus());
    QCOMPARE(rows(page).size(), 1000);
    QCOMPARE(selected(page), QStringLiteral("entry 0900"));
    // After the filter closes, the selected entry keeps its place among all 1000 rows, at row 900,
    // and is scrolled into view.
    QCOMPARE(list(page)->currentIndex().row(), 900);
    const QRect shown = list(page)->visualRect(list(page)->currentIndex());
    QVERIFY(list(page)->viewport()->rect().contains(shown));
}

void ListFilterTest::downGoesIntoTheList()
{
    prepare(0);
    type("b");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(list(0)->hasFocus());
    // Down lands on the first shown row, B1, not the first row of the list.
    QCOMPARE(list(0)->currentIndex().data().toString(), QStringLiteral("B1"));
    // Typing again goes on in the field, after what it holds.
    type("2");
    // The 2 typed with the list focused is added after the field's text.
    QCOMPARE(list(0)->filterField()->text(), QStringLiteral("b2"));
    QCOMPARE(rows(0), QStringList{"B2"});
}

// Enter in the field copies the selection as the copy button would, or with
// nothing selected the first entry shown; the page's own Enter does not copy twice.
void ListFilterTest::enterCopiesWhatIsFound_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("selectAll");
    QTest::addColumn<QString>("copied");
    for (int page = 0; page < 3; ++page) {
        // With nothing selected, Enter copies the first shown entry, B1.
        QTest::addRow("page %d: nothing selected", page + 1) << page << "" << "B1";
        // Several entries are copied joined by CR LF.
        QTest::addRow("page %d: the selection", page + 1) << page << "after" << "B1\r\nB2";
        // What the filter hides is no longer selected; page 3's preview follows.
        QTest::addRow("page %d: selected before the filter", page + 1) << page << "before" << "B1\r\nB2";
    }
}

void ListFilterTest::enterCopiesWhatIsFound()
{
    QFETCH(int, page);
    QFETCH(QString, selectAll);
    QFETCH(QString, copied);
    prepare(page);
    // Known clipboard text beforehand, so a copy that never happens cannot pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Ctrl+A before filtering selects all five; the filter then drops the hidden A entries from
    // the selection.
    if (selectAll == "before")
        QTest::keyClick(list(page), Qt::Key_A, Qt::ControlModifier);
    type("b");
    if (selectAll == "after") {
        // Down moves into the list so that Ctrl+A selects only the shown B rows; focus then goes
        // back to the field before Enter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(list(page), Qt::Key_A, Qt::ControlModifier);
        list(page)->filterField()->setFocus();
    }
    // Return goes to the field, which has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// Page 3's preview, which a copy takes, shows only selected entries that the
// filter shows.
void ListFilterTest::previewShowsOnlyWhatIsShown()
{
    prepare(2);
    auto *preview = form->findChild<QPlainTextEdit *>("Memo1");
    QTest::keyClick(list(2), Qt::Key_A, Qt::ControlModifier);
    // The preview puts one entry on each line separated by LF, unlike the CR LF of the clipboard.
    QCOMPARE(preview->toPlainText(), QStringLiteral("A1\nB1\nA2\nB2\nA3"));
    type("b");
    QCOMPARE(preview->toPlainText(), QStringLiteral("B1\nB2"));
    type("x");
    // bx matches nothing, so no selected entry is shown and the preview is empty.
    QCOMPARE(preview->toPlainText(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    form->findChild<QPushButton *>("CwList3Btn")->click();
    // With no entry shown, the copy button must put neither A1 nor B1 on the clipboard.
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1Char('1')));
}

// F2 edits the entry under the caret among those shown and marks the next one
// shown; Ctrl+A then Delete deletes only what is shown; Ctrl+Z brings the
// whole list back.
void ListFilterTest::editAndDeleteWorkOnTheEntriesShown()
{
    QFETCH(int, page);
    prepare(page);
    type("a");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down after filtering makes A1, the first shown row, the current one.
    QCOMPARE(list(page)->currentIndex().data().toString(), QStringLiteral("A1"));

    // Both the fake dialogs and the editor are given the same text, so either one that the page
    // uses answers A1x.
    dialogs->typedTexts = editor.typed = {"A1x"};
    QTest::keyClick(list(page), Qt::Key_F2);
    // The edit lands on entry 0 of the underlying list, not on a row of the filtered view.
    QCOMPARE(model(page)->entries().at(0), QByteArrayView("A1x"));
    QCOMPARE(rows(page), (QStringList{"A1x", "A2", "A3"}));
    // The next shown entry, A2, is selected; B1 in between is hidden and skipped.
    QCOMPARE(selected(page), QStringLiteral("A2"));

    QTest::keyClick(list(page), Qt::Key_A, Qt::ControlModifier);
    // Answers Yes to the delete confirmation.
    dialogs->answers = {Dialogs::Answer::Yes};
    QTest::keyClick(list(page), Qt::Key_Delete);
    QCOMPARE(rows(page), QStringList{});
    QTest::keyClick(list(page), Qt::Key_Escape);
    // Esc in the list closes the filter, showing the B entries that Ctrl+A never reached.
    QCOMPARE(rows(page), (QStringList{"B1", "B2"}));

    QTest::keyClick(list(page), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rows(page), (QStringList{"A1x", "B1", "A2", "B2", "A3"}));
    // Undo restores the three deleted entries in their old places and selects them again.
    QCOMPARE(selected(page), QStringLiteral("A1x A2 A3"));
}

void ListFilterTest::movesAreGreyedWhileFiltered()
{
    QFETCH(int, page);
    prepare(page);
    // The button names count pages from 1 while page indexes start at 0.
    const QString n = QString::number(page + 1);
    auto *up = form->findChild<QPushButton *>("UpList" + n + "Btn");
    auto *down = form->findChild<QPushButton *>("DownList" + n + "Btn");
    type("b");
    QVERIFY(!up->isEnabled());
    QVERIFY(!down->isEnabled());
    QVERIFY(!action(page, QStringLiteral("上へ(&U)"))->isEnabled());
    QVERIFY(!list(page)->dragEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Shift+Down widens the selection, then Alt+Up and Alt+Down try to move it; with the filter
    // open the order must not change.
    QTest::keyClick(list(page), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list(page), Qt::Key_Up, Qt::AltModifier);
    QTest::keyClick(list(page), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(model(page)->entries(), entriesOf({"A1", "B1", "A2", "B2", "A3"}));

    QTest::keyClick(list(page), Qt::Key_Escape);
    QVERIFY(up->isEnabled());
    QVERIFY(down->isEnabled());
    QVERIFY(action(page, QStringLiteral("上へ(&U)"))->isEnabled());
    QVERIFY(list(page)->dragEnabled());
}

void ListFilterTest::addClearsTheFilter()
{
    QFETCH(int, page);
    prepare(page);
    type("b");
    dialogs->typedTexts = editor.typed = {"C1"};
    // Typing moved the focus into the field, so it is put back on the list before Insert.
    list(page)->setFocus();
    QTest::keyClick(list(page), Qt::Key_Insert);
    QVERIFY(list(page)->filterField()->isHidden());
    // Adding closes the filter and appends the new entry after all the others, which are shown
    // again.
    QCOMPARE(rows(page), (QStringList{"A1", "B1", "A2", "B2", "A3", "C1"}));
    QVERIFY(form->findChild<QPushButton *>(QStringLiteral("UpList%1Btn").arg(page + 1))->isEnabled());
}

// An input method's composition shows in the field while the list keeps the
// focus (moving it would drop the composition); the confirmed text filters.
void ListFilterTest::inputMethodComposesInTheField()
{
    prepare(0, {"かお", "顔", "（＾ω＾）"});
    TEntryListBox *view = list(0);
    // The list itself takes input method events, so composing starts without moving the focus.
    QVERIFY(view->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(view->inputMethodQuery(Qt::ImEnabled).toBool());

    // A preedit string with no attributes and no commit, as an input method sends while composing.
    QInputMethodEvent composing(QStringLiteral("かお"), {});
    QApplication::sendEvent(view, &composing);
    QVERIFY(view->filterField()->isVisible());
    QVERIFY(view->hasFocus());
    const QRect caret = view->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret rectangle the list reports, mapped to its parent, falls inside the field, so the
    // candidate window opens by the field.
    QVERIFY(view->filterField()->geometry().contains(view->mapToParent(caret.center())));

    // Given up in the input method: no empty field is left behind.
    QInputMethodEvent givenUp(QString(), {});
    // An empty preedit with nothing committed means the composition was cancelled, and the field
    // is hidden again.
    QApplication::sendEvent(view, &givenUp);
    QVERIFY(view->filterField()->isHidden());
    // Composing again reopens the field before the commit below.
    QApplication::sendEvent(view, &composing);

    QInputMethodEvent confirmed;
    confirmed.setCommitString(QStringLiteral("顔"));
    QApplication::sendEvent(view, &confirmed);
    QCOMPARE(view->filterField()->text(), QStringLiteral("顔"));
    // Only after the commit does the focus move to the field; QTRY waits for that move.
    QTRY_VERIFY(view->filterField()->hasFocus());
    QCOMPARE(rows(0), QStringList{"顔"});
}

QTEST_MAIN(ListFilterTest)
#include "tst_listfilter.moc"
