// SPDX-License-Identifier: MIT
#include "ClipboardCopy.h"
#include "EmoticonPage.h"
#include "EntryListModel.h"
#include "FakeDialogs.h"
#include "ShortTextEditor.h"
#include "ShortTextPage.h"
#include "TEntryListBox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The confirmation text both pages are expected to ask before deleting. Each recorded question's
// text is compared against it.
const QString deleteQuestion = QStringLiteral("選択項目を削除します。\nよろしいですか？");

// The editor window as the short-text page sees it: it hands back what the
// test has the user do.
class FakeEditor : public ShortTextEditor {
public:
    // setText and text share memo, so the page reads back whatever it last wrote, or whatever
    // showModal put there to stand for the user's typing.
    void setText(const QByteArray &text) override { memo = text; }
    QByteArray text() const override { return memo; }
    // Each call records the text the editor opened with, then takes the front of results. With
    // nothing queued it returns Discard and leaves memo alone. A pair whose text is set replaces
    // memo before closing; std::nullopt keeps the opened text, as in the "unchanged text" row.
    ModalResult showModal() override
    {
        opened << memo;
        if (results.isEmpty())
            return Discard;
        const auto [result, typed] = results.takeFirst();
        if (typed)
            memo = *typed;
        return result;
    }

    // The editor's current text, shared by setText, text and showModal.
    QByteArray memo;
    // One item per showModal call, holding memo as it was when the editor opened; tests use its
    // size to count openings.
    QByteArrayList opened;
    // Queue of closing results, consumed front first, one per showModal call.
    QList<std::pair<ModalResult, std::optional<QByteArray>>> results;
};

// One list page's controls, as the main window holds them.
struct ListPageControls {
    // Extended selection lets Ctrl and Shift clicks build multi-entry selections as in the
    // program. The fixed size keeps the viewport short, so longer lists scroll.
    ListPageControls()
    {
        listBox.setModel(&model);
        listBox.setSelectionMode(QAbstractItemView::ExtendedSelection);
        listBox.setUniformItemSizes(true);
        listBox.resize(200, 150);
    }

    // "ABCDE": one entry per letter.
    void fill(const QByteArray &letters)
    {
        // Each byte becomes a one-byte entry, so "ABC" gives three rows and "" an empty list.
        // setEntries replaces the whole list.
        EntryArray entries;
        for (char letter : letters)
            entries.append(QByteArrayView(&letter, 1));
        model.setEntries(std::move(entries));
    }

    // Selects as the program does, then sets the current item.
    void select(const QByteArray &letters, int current = -1)
    {
        // Matching is by content: a row is selected when its entry occurs within letters, so "two"
        // on page three picks only the entry "two". NoUpdate moves the caret without touching the
        // selection, and -1 leaves the caret where it was.
        QItemSelectionModel &selection = *listBox.selectionModel();
        selection.clearSelection();
        for (int row = 0; row < model.rowCount(); ++row)
            if (letters.contains(model.entries().at(row)))
                selection.select(model.index(row), QItemSelectionModel::Select);
        if (current >= 0)
            selection.setCurrentIndex(model.index(current), QItemSelectionModel::NoUpdate);
    }

    // Joins every entry with commas and no trailing comma, e.g. "A,B,C"; an empty list gives an
    // empty array. A multi-line entry keeps its CR LF inside, as in "A,x\r\ny,C".
    QByteArray entries() const
    {
        QByteArray all;
        for (qsizetype row = 0; row < model.entries().size(); ++row)
            all += model.entries().at(row).toByteArray() + (row + 1 < model.entries().size() ? "," : "");
        return all;
    }

    // Concatenates the selected entries in list order, not selection order, so selecting D then B
    // reads back "BD".
    QByteArray selected() const
    {
        QByteArray letters;
        for (int row = 0; row < model.rowCount(); ++row)
            if (listBox.selectionModel()->isSelected(model.index(row)))
                letters += model.entries().at(row).toByteArray();
        return letters;
    }

    // The caret's row, or -1 when the selection model has no current index.
    int current() const { return listBox.selectionModel()->currentIndex().row(); }

    // Clicks the centre of the row's rectangle in the viewport. Callers show the list box first so
    // rows have real geometry.
    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(listBox.viewport(), Qt::LeftButton, modifiers,
                          listBox.visualRect(model.index(row)).center());
    }

    // Declared before listBox, so the view is destroyed first and never outlives the model it
    // points at.
    EntryListModel model;
    TEntryListBox listBox;
};

// Reads the system clipboard. init seeds it with "before", so tests can tell whether a copy
// reached it.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Each slot runs between init and cleanup on fresh controls. A slot named X_data feeds rows to X,
// which reads them with QFETCH.
class ListPagesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void addAppendsUnselected_data();
    void addAppendsUnselected();
    void editOnEmoticonPage_data();
    void editOnEmoticonPage();
    void editOnShortTextPage_data();
    void editOnShortTextPage();
    void addOpensAnEmptyEditor();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteOnShortTextPageEmptiesThePreview_data();
    void deleteOnShortTextPageEmptiesThePreview();
    void movesCarryTheCurrentItemAndKeepThePlace();
    void moveThatChangesNothingLeavesTheListUnchanged();
    void shiftExtendsTheSelectionAfterAMove();
    void moveCarriesRunsAndCaret_data();
    void moveCarriesRunsAndCaret();
    void moveShowsWhatAFreshLayoutShows_data();
    void moveShowsWhatAFreshLayoutShows();
    void everyChangeIsOneBatch_data();
    void everyChangeIsOneBatch();
    void shortTextPageWithoutEditorDoesNothing();
    void copySelected_data();
    void copySelected();
    void copyWithNoneSelectedRepeatsTheLastCopyOfAnyPage();
    void copyOnAnEmptyListLeavesTheClipboard();
    void previewFollowsTheUsersSelection();
    void previewShowsEveryLine_data();
    void previewShowsEveryLine();
    void hintFollowsTheUsersSelectionOnly();
    void hintShowsMarkupAsText();
    void multiLineEntryStaysInOneRow();

private:
    // Gives the page-three preview known content, the selected texts, before the action under
    // test, so tests can see whether that action clears, replaces or keeps it.
    void showInPreview(const QByteArray &letters)
    {
        three->select(letters);
        page3->showSelectedTexts();
    }

    std::unique_ptr<FakeDialogs> dialogs;
    std::unique_ptr<ListPageControls> one;
    std::unique_ptr<ListPageControls> three;
    std::unique_ptr<QLineEdit> dummyEdit;
    std::unique_ptr<QPlainTextEdit> preview;
    std::unique_ptr<ClipboardCopy> clipboard;
    std::unique_ptr<EmoticonPage> page1;
    std::unique_ptr<ShortTextPage> page3;
    // A value member rather than a pointer; init assigns a fresh FakeEditor so its queue and
    // records start empty in each test.
    FakeEditor editor;
};

void ListPagesTest::init()
{
    // Creation order follows dependencies: ClipboardCopy needs dummyEdit, and the pages need the
    // controls, preview and clipboard. Both pages share one ClipboardCopy, which the repeat-copy
    // test relies on.
    dialogs = std::make_unique<FakeDialogs>();
    one = std::make_unique<ListPageControls>();
    three = std::make_unique<ListPageControls>();
    dummyEdit = std::make_unique<QLineEdit>();
    preview = std::make_unique<QPlainTextEdit>();
    clipboard = std::make_unique<ClipboardCopy>(*dummyEdit);
    page1 = std::make_unique<EmoticonPage>(one->listBox, one->model, *clipboard);
    page3 = std::make_unique<ShortTextPage>(three->listBox, three->model, *preview, *clipboard);
    // Resets the editor before page3 takes a reference to it.
    editor = FakeEditor();
    page3->setEditor(editor);
    // Known starting clipboard text, checked by the tests where no copy should happen.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void ListPagesTest::cleanup()
{
    // Tears down in reverse order of creation, so the pages go before the widgets, models and
    // clipboard they were built on.
    page3.reset();
    page1.reset();
    clipboard.reset();
    preview.reset();
    dummyEdit.reset();
    three.reset();
    one.reset();
    dialogs.reset();
}

void ListPagesTest::addAppendsUnselected_data()
{
    // typed is the queue of texts the input dialog returns; an empty queue stands for Cancel.
    QTest::addColumn<QByteArrayList>("typed");
    QTest::addColumn<QByteArray>("entries");
    QTest::newRow("text") << QByteArrayList{"(^_^)"} << QByteArray("A,B,C,(^_^)");
    // Blank text is kept as an entry, while an empty field, like Cancel, adds nothing.
    QTest::newRow("blanks") << QByteArrayList{"  "} << QByteArray("A,B,C,  ");
    QTest::newRow("OK on an empty field") << QByteArrayList{""} << QByteArray("A,B,C");
    QTest::newRow("cancel") << QByteArrayList{} << QByteArray("A,B,C");
}

void ListPagesTest::addAppendsUnselected()
{
    QFETCH(QByteArrayList, typed);
    QFETCH(QByteArray, entries);
    one->fill("ABC");
    // A selection on B with the caret on it must survive the add untouched.
    one->select("B", 1);
    dialogs->typedTexts = typed;

    page1->add();

    // Add asks exactly once, with the expected title, prompt and an empty default text.
    QCOMPARE(dialogs->inputs.size(), 1);
    QCOMPARE(dialogs->inputs[0].title, QStringLiteral("文字列の入力"));
    QCOMPARE(dialogs->inputs[0].prompt, QStringLiteral("追加する文字列を入力してください"));
    QCOMPARE(dialogs->inputs[0].defaultText, QByteArray());
    QCOMPARE(one->entries(), entries);
    QCOMPARE(one->selected(), QByteArray("B"));
    QCOMPARE(one->current(), 1);
}

void ListPagesTest::editOnEmoticonPage_data()
{
    // The dialog's default text is the caret's entry, not the first selected one. After a
    // replacement, the edited entry's selection passes to the entry below it.
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QByteArrayList>("typed");
    QTest::addColumn<QByteArray>("shownDefault");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QByteArray>("selectedAfter");

    QTest::newRow("second of five") << QByteArray("ABCDE") << QByteArray("B") << 1 << QByteArrayList{"X"}
                                    << QByteArray("B") << QByteArray("A,X,C,D,E") << QByteArray("C");
    // Trace: BD selected with the caret on row 3 (D). The dialog shows D, D becomes X, and D's
    // selection moves to E, giving "BE".
    QTest::newRow("current, not the first selected")
        << QByteArray("ABCDE") << QByteArray("BD") << 3 << QByteArrayList{"X"} << QByteArray("D")
        << QByteArray("A,B,C,X,E") << QByteArray("BE");
    // Cancel here still counts as replacing B with its own text, so entries stay but the selection
    // moves from B to C.
    QTest::newRow("cancel replaces by its own text") << QByteArray("ABCDE") << QByteArray("B") << 1 << QByteArrayList{}
                                                     << QByteArray("B") << QByteArray("A,B,C,D,E") << QByteArray("C");
    // An empty result changes nothing, and the selection stays on B.
    QTest::newRow("empty result") << QByteArray("ABCDE") << QByteArray("B") << 1 << QByteArrayList{""}
                                  << QByteArray("B") << QByteArray("A,B,C,D,E") << QByteArray("B");
    // E is the last entry and has nothing below it to take its selection, so nothing stays
    // selected.
    QTest::newRow("last entry") << QByteArray("ABCDE") << QByteArray("E") << 4 << QByteArrayList{"X"}
                                << QByteArray("E") << QByteArray("A,B,C,D,X") << QByteArray();
    // With nothing selected, the caret alone picks the entry to edit.
    QTest::newRow("current not selected") << QByteArray("ABC") << QByteArray() << 0 << QByteArrayList{"X"}
                                          << QByteArray("A") << QByteArray("X,B,C") << QByteArray("B");
}

void ListPagesTest::editOnEmoticonPage()
{
    QFETCH(QByteArray, letters);
    QFETCH(QByteArray, selected);
    QFETCH(int, current);
    QFETCH(QByteArrayList, typed);
    QFETCH(QByteArray, shownDefault);
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, selectedAfter);
    one->fill(letters);
    one->select(selected, current);
    dialogs->typedTexts = typed;
    // Counts user-selection signals; the page's own selection changes must not fire them.
    QSignalSpy clicks(&one->listBox, &TEntryListBox::userSelectionChanged);

    page1->edit();

    QCOMPARE(dialogs->inputs.size(), 1);
    QCOMPARE(dialogs->inputs[0].title, QStringLiteral("文字列の更新"));
    QCOMPARE(dialogs->inputs[0].prompt, QStringLiteral("文字列を編集してください"));
    QCOMPARE(dialogs->inputs[0].defaultText, shownDefault);
    QCOMPARE(one->entries(), entries);
    QCOMPARE(one->selected(), selectedAfter);
    // The caret stays on the edited row in every row of data.
    QCOMPARE(one->current(), current);
    QCOMPARE(clicks.size(), 0);
}

void ListPagesTest::editOnShortTextPage_data()
{
    using Result = std::pair<ShortTextEditor::ModalResult, std::optional<QByteArray>>;
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<Result>("closing");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QByteArray>("selectedAfter");
    QTest::addColumn<QByteArray>("previewAfter");

    // A two-line replacement, so the preview and entry list show how CR LF passes through.
    const Result confirmed{ShortTextEditor::Confirm, QByteArray("x\r\ny")};
    QTest::newRow("second of five") << QByteArray("B") << 1 << confirmed << QByteArray("A,x\r\ny,C,D,E")
                                    << QByteArray("C") << QByteArray("C");
    // After the edit the preview shows the new selection's texts joined by CR LF in list order:
    // "B\r\nE".
    QTest::newRow("current, not the first selected") << QByteArray("BD") << 3 << confirmed
                                                     << QByteArray("A,B,C,x\r\ny,E") << QByteArray("BE")
                                                     << QByteArray("B\r\nE");
    // With no entry below, the selection empties, and the preview keeps the "A" that showInPreview
    // put there.
    QTest::newRow("last entry keeps the preview") << QByteArray("E") << 4 << confirmed << QByteArray("A,B,C,D,x\r\ny")
                                                  << QByteArray() << QByteArray("A");
    // A confirm with no typing returns the opened text "B", so entries stay, yet B's selection
    // still moves to C and the preview follows.
    QTest::newRow("unchanged text") << QByteArray("B") << 1 << Result{ShortTextEditor::Confirm, std::nullopt}
                                    << QByteArray("A,B,C,D,E") << QByteArray("C") << QByteArray("C");
    // Discard ignores the typed "x": the list, the selection and the preview all stay as they
    // were.
    QTest::newRow("discarded") << QByteArray("B") << 1 << Result{ShortTextEditor::Discard, QByteArray("x")}
                               << QByteArray("A,B,C,D,E") << QByteArray("B") << QByteArray("A");
    QTest::newRow("confirmed empty") << QByteArray("B") << 1 << Result{ShortTextEditor::Confirm, QByteArray()}
                                     << QByteArray("A,B,C,D,E") << QByteArray("B") << QByteArray("A");
}

void ListPagesTest::editOnShortTextPage()
{
    using Result = std::pair<ShortTextEditor::ModalResult, std::optional<QByteArray>>;
    QFETCH(QByteArray, selected);
    QFETCH(int, current);
    QFETCH(Result, closing);
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, selectedAfter);
    QFETCH(QByteArray, previewAfter);
    three->fill("ABCDE");
    // Puts "A" in the preview first, so each row can show whether the edit replaced it.
    showInPreview("A");
    three->select(selected, current);
    editor.results = {closing};

    page3->edit();

    // The editor opens once, on the caret's one-letter entry; e.g. current 3 gives "D".
    QCOMPARE(editor.opened, QByteArrayList{QByteArray(1, "ABCDE"[current])});
    QCOMPARE(three->entries(), entries);
    QCOMPARE(three->selected(), selectedAfter);
    // The preview's plain text uses LF, so it is turned back into CR LF to compare in the entries'
    // own form.
    QCOMPARE(preview->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8(), previewAfter);
}

void ListPagesTest::addOpensAnEmptyEditor()
{
    three->fill("AB");
    three->select("A", 0);
    // The first result closes the edit with Discard; the second confirms three lines for the add.
    editor.results = {{ShortTextEditor::Discard, std::nullopt}, {ShortTextEditor::Confirm, QByteArray("1\r\n2\r\n3")}};
    page3->edit();
    page3->add();
    // Edit opened with the caret's "A", and add opened with an empty text.
    QCOMPARE(editor.opened, (QByteArrayList{"A", ""}));
    QCOMPARE(three->entries(), QByteArray("A,B,1\r\n2\r\n3"));
    // Appending leaves the existing selection alone.
    QCOMPARE(three->selected(), QByteArray("A"));

    // Edit on an empty list opens nothing.
    three->fill("");
    page3->edit();
    page1->edit();
    // On an empty list neither page opens anything: the count stays at the two earlier openings,
    // and no input dialog appears.
    QCOMPARE(editor.opened.size(), 2);
    QCOMPARE(dialogs->inputs.size(), 0);
}

void ListPagesTest::deleteAsksFirst_data()
{
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QByteArray>("selected");
    // answer is the queue of replies to the delete question; an empty queue takes the question's
    // default.
    QTest::addColumn<QList<Dialogs::Answer>>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QByteArray>("selectedAfter");

    const QList<Dialogs::Answer> yes{Dialogs::Answer::Yes};
    QTest::newRow("yes") << QByteArray("ABCDE") << QByteArray("BD") << yes << 1 << QByteArray("A,C,E") << QByteArray();
    // The default answer is No, so with no reply the list and selection stay.
    QTest::newRow("default is no") << QByteArray("ABCDE") << QByteArray("BD") << QList<Dialogs::Answer>{} << 1
                                   << QByteArray("A,B,C,D,E") << QByteArray("BD");
    // The question is asked even with nothing selected; only an empty list skips it.
    QTest::newRow("none selected still asks") << QByteArray("ABC") << QByteArray() << yes << 1 << QByteArray("A,B,C")
                                              << QByteArray();
    QTest::newRow("all selected") << QByteArray("ABC") << QByteArray("ABC") << yes << 1 << QByteArray() << QByteArray();
    QTest::newRow("empty list asks nothing") << QByteArray() << QByteArray() << yes << 0 << QByteArray() << QByteArray();
}

void ListPagesTest::deleteAsksFirst()
{
    QFETCH(QByteArray, letters);
    QFETCH(QByteArray, selected);
    QFETCH(QList<Dialogs::Answer>, answer);
    QFETCH(int, questions);
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, selectedAfter);
    one->fill(letters);
    one->select(selected);
    dialogs->answers = answer;

    page1->deleteSelected();

    QCOMPARE(dialogs->questions.size(), questions);
    // The text and default answer exist to check only when a question was asked.
    if (questions > 0) {
        QCOMPARE(dialogs->questions[0].text, deleteQuestion);
        QCOMPARE(dialogs->questions[0].defaultAnswer, Dialogs::Answer::No);
    }
    QCOMPARE(one->entries(), entries);
    QCOMPARE(one->selected(), selectedAfter);
}

void ListPagesTest::deleteOnShortTextPageEmptiesThePreview_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<Dialogs::Answer>("answer");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("previewAfter");
    QTest::newRow("yes") << QByteArray("B") << Dialogs::Answer::Yes << QByteArray("A,C") << QString();
    // Even with nothing deleted, a Yes empties the preview.
    QTest::newRow("yes with none selected") << QByteArray() << Dialogs::Answer::Yes << QByteArray("A,B,C") << QString();
    // Answering No keeps the entries and the "A" already in the preview.
    QTest::newRow("no") << QByteArray("B") << Dialogs::Answer::No << QByteArray("A,B,C") << QStringLiteral("A");
}

void ListPagesTest::deleteOnShortTextPageEmptiesThePreview()
{
    QFETCH(QByteArray, selected);
    QFETCH(Dialogs::Answer, answer);
    QFETCH(QByteArray, entries);
    QFETCH(QString, previewAfter);
    three->fill("ABC");
    showInPreview("A");
    three->select(selected);
    dialogs->answers = {answer};

    page3->deleteSelected();

    QCOMPARE(dialogs->questions.size(), 1);
    QCOMPARE(dialogs->questions[0].text, deleteQuestion);
    QCOMPARE(three->entries(), entries);
    QCOMPARE(preview->toPlainText(), previewAfter);
    // The copy takes what the preview shows.
    page3->copy();
    QCOMPARE(dummyEdit->text(), previewAfter);
}

// A user deep in a long list keeps their place while moving entries.
void ListPagesTest::movesCarryTheCurrentItemAndKeepThePlace()
{
    // Shown so the view lays out and scrolls. 200 rows against a 150-pixel-high box leave row 150
    // far down the list.
    one->listBox.show();
    EntryArray entries;
    for (int i = 0; i < 200; ++i)
        entries.append(QByteArray::number(i));
    one->model.setEntries(entries);
    QItemSelectionModel &selection = *one->listBox.selectionModel();
    selection.setCurrentIndex(one->model.index(150), QItemSelectionModel::ClearAndSelect);
    one->listBox.scrollTo(one->model.index(150));
    QApplication::processEvents();
    const int place = one->listBox.verticalScrollBar()->value();
    // Proves the view really scrolled, so keeping the place means something.
    QVERIFY(place > 0);
    QSignalSpy clicks(&one->listBox, &TEntryListBox::userSelectionChanged);

    // Row 150 moves to 149, carrying its selection and the caret; two moves down then take it to
    // 151.
    page1->moveUp();
    QCOMPARE(one->model.entries().at(149), QByteArrayView("150"));
    QVERIFY(selection.isSelected(one->model.index(149)));
    QCOMPARE(one->current(), 149);
    page1->moveDown();
    page1->moveDown();
    QCOMPARE(one->model.entries().at(151), QByteArrayView("150"));
    QCOMPARE(one->selected(), QByteArray("150"));
    QCOMPARE(one->current(), 151);
    QApplication::processEvents();
    // The view stays where it was, but for keeping the moved entry in sight.
    QVERIFY(qAbs(one->listBox.verticalScrollBar()->value() - place) <= 1);
    QVERIFY(one->listBox.viewport()->rect().contains(one->listBox.visualRect(one->model.index(151))));
    // The program's moves raise no user-selection signals.
    QCOMPARE(clicks.size(), 0);
}

void ListPagesTest::moveThatChangesNothingLeavesTheListUnchanged()
{
    one->fill("ABC");
    // A sits at the top and C at the bottom, so each move finds a selected entry at the edge it
    // moves toward, and neither changes the list.
    one->select("AC", 2);
    QSignalSpy rewritten(&one->model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&one->model, &QAbstractItemModel::modelReset);
    page1->moveUp();
    page1->moveDown();
    QCOMPARE(one->entries(), QByteArray("A,B,C"));
    QCOMPARE(one->selected(), QByteArray("AC"));
    // A move that changes nothing sends neither dataChanged nor modelReset.
    QCOMPARE(rewritten.size(), 0);
    QCOMPARE(reset.size(), 0);
}

// After a move the user's Shift gesture extends the moved selection from the
// caret, as it would after the user's own clicks.
void ListPagesTest::shiftExtendsTheSelectionAfterAMove()
{
    one->listBox.show();
    one->fill("ABCDE");
    // A plain click on B, then a Ctrl-click on D, as the user would select them.
    one->click(1);
    one->click(3, Qt::ControlModifier);
    page1->moveUp();
    QCOMPARE(one->entries(), QByteArray("B,A,D,C,E"));
    // The caret followed D from row 3 to row 2.
    QCOMPARE(one->current(), 2);
    QTest::keyClick(&one->listBox, Qt::Key_Up, Qt::ShiftModifier);
    // Shift+Up extends from D's new place, so the expected "BAD" holds rows 0 to 2.
    QCOMPARE(one->selected(), QByteArray("BAD"));
}

// The selection and caret go with their entries, and undo and redo bring
// back each side whole.
void ListPagesTest::moveCarriesRunsAndCaret_data()
{
    // selected is compared unchanged after the move: the same entries stay selected, and
    // selected() reads them in list order.
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QByteArray>("letters");
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<int>("currentAfter");
    // Trace: B and C move together above A, and F swaps with E, giving B,C,A,D,F,E,G. The caret on
    // C goes from 2 to 1.
    QTest::newRow("up: a run and one apart, caret in the run")
        << "up" << QByteArray("ABCDEFG") << QByteArray("BCF") << 2 << QByteArray("B,C,A,D,F,E,G") << 1;
    // C, though not selected, carries the caret: it moves from row 2 to row 1 as B passes it.
    QTest::newRow("down: caret on an entry that makes way")
        << "down" << QByteArray("ABCDE") << QByteArray("BD") << 2 << QByteArray("A,C,B,E,D") << 1;
    QTest::newRow("up: no caret") << "up" << QByteArray("ABCD") << QByteArray("BD") << -1 << QByteArray("B,A,D,C")
                                  << -1;
    // E makes way for nothing, so the caret on row 4 stays.
    QTest::newRow("down: caret that stays") << "down" << QByteArray("ABCDE") << QByteArray("BC") << 4
                                            << QByteArray("A,D,B,C,E") << 4;
    // A is first and selected, so nothing moves and no undo step is tried.
    QTest::newRow("up: first selected, nothing moves")
        << "up" << QByteArray("ABC") << QByteArray("AB") << 1 << QByteArray("A,B,C") << 1;
}

void ListPagesTest::moveCarriesRunsAndCaret()
{
    QFETCH(QString, procedure);
    QFETCH(QByteArray, letters);
    QFETCH(QByteArray, selected);
    QFETCH(int, current);
    QFETCH(QByteArray, entries);
    QFETCH(int, currentAfter);
    one->listBox.show();
    one->fill(letters);
    one->select(selected, current);
    const QByteArray before = one->entries();
    if (procedure == "up")
        page1->moveUp();
    else
        page1->moveDown();
    QCOMPARE(one->entries(), entries);
    QCOMPARE(one->selected(), selected);
    QCOMPARE(one->current(), currentAfter);
    // An unchanged list leaves nothing to undo, so the undo and redo checks apply only to real
    // moves.
    if (before == entries)
        return;
    // Undo must restore the order, the selection and the caret; redo restores the moved state.
    page1->undo();
    QCOMPARE(one->entries(), before);
    QCOMPARE(one->selected(), selected);
    QCOMPARE(one->current(), current);
    page1->redo();
    QCOMPARE(one->entries(), entries);
    QCOMPARE(one->selected(), selected);
    QCOMPARE(one->current(), currentAfter);
}

// What the list shows on screen after a move, its scroll bars with it, is
// what it shows once laid out afresh: rows in sight are painted again, and a
// new last row, which gives every row its size, lays the list out again.
void ListPagesTest::moveShowsWhatAFreshLayoutShows_data()
{
    // shownRow is scrolled into view before the move. selectedRows picks what moves.
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("shownRow");
    QTest::addColumn<int>("wideRow"); // an entry wider than the list, -1 for none
    QTest::newRow("up, last row stays") << "up" << 5 << QList<int>{1, 3} << 0 << -1;
    QTest::newRow("down into the last row") << "down" << 5 << QList<int>{3} << 0 << -1;
    // An 80-character entry makes the list wider than the box, so a horizontal scroll bar depends
    // on the wide entry and the last row.
    QTest::newRow("wide last entry moves up") << "up" << 5 << QList<int>{4} << 0 << 4;
    QTest::newRow("wide entry comes last") << "down" << 5 << QList<int>{3} << 0 << 3;
    QTest::newRow("wide entry above the last row") << "down" << 5 << QList<int>{2} << 0 << 2;
    // Odd rows 1 to 9997 are selected, so about half the rows move at once.
    QList<int> everyOther;
    for (int row = 1; row < 9999; row += 2)
        everyOther << row;
    QTest::newRow("long list, up, in the middle") << "up" << 10000 << everyOther << 5000 << -1;
    QTest::newRow("long list, down, at the foot") << "down" << 10000 << everyOther << 9999 << -1;
}

void ListPagesTest::moveShowsWhatAFreshLayoutShows()
{
    QFETCH(QString, procedure);
    QFETCH(int, count);
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, shownRow);
    QFETCH(int, wideRow);
    TEntryListBox &listBox = one->listBox;
    listBox.show();
    // The screen grab needs the window truly on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&listBox));
    EntryArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(i == wideRow ? QByteArray(80, 'W') : QByteArray::number(i));
    one->model.setEntries(entries);
    QItemSelection selection;
    for (int row : selectedRows)
        selection.select(one->model.index(row), one->model.index(row));
    listBox.selectionModel()->select(selection, QItemSelectionModel::Select);
    listBox.scrollTo(one->model.index(shownRow));
    QApplication::processEvents();
    // Returns the grabbed pixels and both scroll-bar maxima after three rounds of events, long
    // enough for a delayed layout and its paint.
    const auto shown = [&listBox] {
        // A layout waits for a timer, its paint for the next round.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        return std::tuple(listBox.screen()->grabWindow(listBox.winId()).toImage(),
                          listBox.horizontalScrollBar()->maximum(), listBox.verticalScrollBar()->maximum());
    };
    const auto before = shown();

    if (procedure == "up")
        page1->moveUp();
    else
        page1->moveDown();
    const auto afterMove = shown();
    // The move must visibly change the picture, or the comparison below would prove nothing.
    QVERIFY(std::get<0>(afterMove) != std::get<0>(before));
    // Forces a full relayout and repaint, which serves as the reference for what the move should
    // already have shown.
    listBox.doItemsLayout();
    listBox.viewport()->update();
    const auto fresh = shown();
    QVERIFY(std::get<0>(afterMove) == std::get<0>(fresh));
    QCOMPARE(std::get<1>(afterMove), std::get<1>(fresh));
    QCOMPARE(std::get<2>(afterMove), std::get<2>(fresh));
}

// A list of any length changes in one batch: one model change and a bounded
// number of selection changes, never one per entry.
void ListPagesTest::everyChangeIsOneBatch_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::newRow("up") << "up";
    QTest::newRow("down") << "down";
    QTest::newRow("delete") << "delete";
    QTest::newRow("edit") << "edit";
}

void ListPagesTest::everyChangeIsOneBatch()
{
    QFETCH(QString, procedure);
    EntryArray entries;
    // 1000 entries with every odd row from 1 to 997 selected (499 rows), and the caret on 501.
    for (int i = 0; i < 1000; ++i)
        entries.append(QByteArray::number(i));
    one->model.setEntries(entries);
    QItemSelection everyOther;
    for (int row = 1; row < 999; row += 2)
        everyOther.select(one->model.index(row), one->model.index(row));
    one->listBox.selectionModel()->select(everyOther, QItemSelectionModel::Select);
    one->listBox.selectionModel()->setCurrentIndex(one->model.index(501), QItemSelectionModel::NoUpdate);
    // Yes lets delete go through, and "x" gives edit a new text, so each procedure changes the
    // list.
    dialogs->answers = {Dialogs::Answer::Yes};
    dialogs->typedTexts = {"x"};

    QSignalSpy resets(&one->model, &QAbstractItemModel::modelReset);
    QSignalSpy rewrites(&one->model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&one->model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removals(&one->model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy selections(one->listBox.selectionModel(), &QItemSelectionModel::selectionChanged);
    if (procedure == "up")
        page1->moveUp();
    else if (procedure == "down")
        page1->moveDown();
    else if (procedure == "delete")
        page1->deleteSelected();
    else
        page1->edit();

    // Exactly one model notification, either a reset or a data change, whatever the number of rows
    // touched.
    QCOMPARE(resets.size() + rewrites.size(), 1);
    // Row inserts and removals would be per-row notifications; the batch reports none, even for
    // delete.
    QCOMPARE(inserts.size() + removals.size(), 0);
    QVERIFY(selections.size() <= 2);
}

void ListPagesTest::shortTextPageWithoutEditorDoesNothing()
{
    // A second page on the same controls but with no editor set. Both add and edit must return
    // without changing the list.
    ShortTextPage bare(three->listBox, three->model, *preview, *clipboard);
    three->fill("AB");
    three->select("A", 0);
    bare.add();
    bare.edit();
    QCOMPARE(three->entries(), QByteArray("A,B"));
}

void ListPagesTest::copySelected_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<QString>("copied");
    QTest::newRow("one, without a line break") << QByteArray("B") << QStringLiteral("（＾＿＾）");
    QTest::newRow("two, selected last first, joined in list order by CR LF")
        << QByteArray("DB") << QStringLiteral("（＾＿＾）\r\nd");
}

void ListPagesTest::copySelected()
{
    QFETCH(QByteArray, selected);
    QFETCH(QString, copied);
    EntryArray entries;
    // The second entry is raw bytes, and the copied column holds the text expected from them. The
    // other entries are plain letters.
    for (const char *entry : {"a", "\x81\x69\x81\x4f\x81\x51\x81\x4f\x81\x6a", "c", "d"})
        entries.append(QByteArrayView(entry));
    one->model.setEntries(entries);
    for (char letter : selected)
        one->listBox.selectionModel()->select(one->model.index(letter - 'A'), QItemSelectionModel::Select);

    page1->copy();

    // The copy goes both into the shared line edit and onto the system clipboard.
    QCOMPARE(dummyEdit->text(), copied);
    QCOMPARE(clipboardText(), copied);
}

void ListPagesTest::copyWithNoneSelectedRepeatsTheLastCopyOfAnyPage()
{
    three->fill("XY");
    three->select("XY");
    page3->showSelectedTexts();
    page3->copy();
    // The selected texts are joined with CR LF.
    QCOMPARE(clipboardText(), QStringLiteral("X\r\nY"));

    // Something else writes the clipboard in between.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    one->fill("ABC");
    // Page one has nothing selected, so the shared ClipboardCopy repeats the last text copied from
    // either page.
    page1->copy();
    QCOMPARE(clipboardText(), QStringLiteral("X\r\nY"));
}

void ListPagesTest::copyOnAnEmptyListLeavesTheClipboard()
{
    // The line edit holds text, but on an empty list copy must leave the clipboard at "before".
    dummyEdit->setText(QStringLiteral("earlier"));
    page1->copy();
    QCOMPARE(clipboardText(), QStringLiteral("before"));
}

void ListPagesTest::previewFollowsTheUsersSelection()
{
    three->listBox.show();
    EntryArray entries;
    for (const char *entry : {"one\r\nline", "two", "three"})
        entries.append(QByteArrayView(entry));
    three->model.setEntries(entries);
    // Stands in for the main window's wiring: each user selection change refreshes the preview.
    connect(&three->listBox, &TEntryListBox::userSelectionChanged, this, [this] { page3->showSelectedTexts(); });

    three->click(0);
    three->click(2, Qt::ControlModifier);
    // The preview shows CR LF as single line breaks, in list order.
    QCOMPARE(preview->toPlainText(), QStringLiteral("one\nline\nthree"));

    // Selecting alone does not touch the clipboard.
    QCOMPARE(clipboardText(), QStringLiteral("before"));
    page3->copy();
    // The copy puts CR LF back.
    QCOMPARE(clipboardText(), QStringLiteral("one\r\nline\r\nthree"));

    // Deselecting the last selected entry leaves its text in the preview, and
    // the copy takes it.
    three->click(0, Qt::ControlModifier);
    QCOMPARE(preview->toPlainText(), QStringLiteral("three"));
    three->click(2, Qt::ControlModifier);
    // Nothing is selected now, yet the preview kept "three".
    QCOMPARE(three->selected(), QByteArray());
    page3->copy();
    QCOMPARE(clipboardText(), QStringLiteral("three"));

    // Moves leave the preview alone.
    three->select("two", 1);
    page3->moveUp();
    QCOMPARE(three->entries(), QByteArray("two,one\r\nline,three"));
    QCOMPARE(preview->toPlainText(), QStringLiteral("three"));
}

void ListPagesTest::previewShowsEveryLine_data()
{
    QTest::addColumn<QByteArrayList>("texts");
    QTest::addColumn<QString>("shown");
    // Each of CR LF, a lone CR and a lone LF is a line break.
    QTest::newRow("CR LF, lone CR and lone LF each break a line")
        << QByteArrayList{"a\r\nb\rc\nd"} << QStringLiteral("a\nb\nc\nd");
    // Trace: "a\r\n\r\nb\r\n" gives a, an empty line and b ended by a break; the join adds another
    // break before c, so an empty line comes before "c".
    QTest::newRow("empty lines and a break at the end")
        << QByteArrayList{"a\r\n\r\nb\r\n", "c"} << QStringLiteral("a\n\nb\n\nc");
    QByteArrayList many;
    QStringList manyLines;
    for (int line = 0; line < 1234; ++line) {
        many << QByteArray::number(line);
        manyLines << QString::number(line);
    }
    // 1,234 short texts joined by single breaks.
    QTest::newRow("1,234 texts") << many << manyLines.join(u'\n');
    // One text of 2,467 lines, with an empty line between each pair of numbers.
    QTest::newRow("1,234 lines in one text, with empty ones")
        << QByteArrayList{many.join("\r\n\r\n")} << manyLines.join(QStringLiteral("\n\n"));
}

// What the preview shows, and what the user copies out of it, are the lines
// of the selected texts.
void ListPagesTest::previewShowsEveryLine()
{
    QFETCH(QByteArrayList, texts);
    QFETCH(QString, shown);
    EntryArray entries;
    for (const QByteArray &text : texts)
        entries.append(text);
    three->model.setEntries(entries);
    // Selects every entry through the view, so all texts go to the preview.
    three->listBox.selectAll();

    page3->showSelectedTexts();

    QCOMPARE(preview->toPlainText(), shown);
    preview->selectAll();
    // Copies from the preview widget itself; the result must match what is shown, in LF form.
    preview->copy();
    QCOMPARE(clipboardText(), shown);
    // A short preview keeps a paragraph for each line, so that a triple click
    // selects one line.
    const qsizetype lines = shown.count(u'\n') + 1;
    // Blocks are checked only up to 1000 lines, so both 1,234-line rows skip this check.
    if (lines <= 1000)
        QCOMPARE(preview->document()->blockCount(), lines);
}

void ListPagesTest::hintFollowsTheUsersSelectionOnly()
{
    one->listBox.show();
    one->fill("ABCD");
    // Stands in for the main window's wiring: each user selection change sets the hint from the
    // caret's entry.
    connect(&one->listBox, &TEntryListBox::userSelectionChanged, this, [this] { page1->showCurrentInHint(); });

    one->click(1);
    QCOMPARE(one->listBox.toolTip(), QStringLiteral("B"));
    QTest::keyClick(&one->listBox, Qt::Key_Down);
    // Keyboard navigation counts as a user change too.
    QCOMPARE(one->listBox.toolTip(), QStringLiteral("C"));
    // Deselecting leaves it the current item.
    one->click(3, Qt::ControlModifier);
    one->click(3, Qt::ControlModifier);
    QCOMPARE(one->selected(), QByteArray("C"));
    QCOMPARE(one->listBox.toolTip(), QStringLiteral("D"));

    // The program's own changes leave the hint as it was.
    dialogs->answers = {Dialogs::Answer::Yes};
    // Deletes, re-selects and moves by program; none of these raises the user signal, so the hint
    // stays "D".
    page1->deleteSelected();
    one->select("A", 0);
    page1->moveDown();
    QCOMPARE(one->listBox.toolTip(), QStringLiteral("D"));
}

void ListPagesTest::hintShowsMarkupAsText()
{
    one->listBox.show();
    one->fill("A");
    // Markup in the hint, to see whether the shown tip renders it or shows it as text.
    one->listBox.setToolTip(QStringLiteral("<b>x</b>"));
    // Where a hover lands: on an entry in the viewport.
    const QPoint entry = one->listBox.visualRect(one->model.index(0)).center();
    // A tooltip event at the entry's centre, in viewport and global coordinates, as a hovering
    // mouse would send it.
    QHelpEvent help(QEvent::ToolTip, entry, one->listBox.viewport()->mapToGlobal(entry));
    QApplication::sendEvent(one->listBox.viewport(), &help);
    QWidget *tip = nullptr;
    // Finds the label Qt pops up for a tooltip among the top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel"))
            tip = widget;
    QVERIFY(tip);
    // The tip's text holds the escaped tag, so the markup is shown as text rather than rendered.
    QCOMPARE(tip->property("text").toString().contains(QStringLiteral("&lt;b&gt;")), true);
}

void ListPagesTest::multiLineEntryStaysInOneRow()
{
    three->fill("");
    // Appends after emptying the list, so the entry is row 0.
    three->model.append("first\r\nsecond");
    const QString row = three->model.data(three->model.index(0)).toString();
    // The displayed text for the row has no CR or LF, yet keeps both lines' text at its start and
    // end.
    QVERIFY(!row.contains(QLatin1Char('\r')) && !row.contains(QLatin1Char('\n')));
    QVERIFY(row.startsWith(QStringLiteral("first")) && row.endsWith(QStringLiteral("second")));
}

// Builds the application object the widgets need and runs every private slot in turn.
QTEST_MAIN(ListPagesTest)
#include "tst_listpages.moc"
