// SPDX-License-Identifier: MIT
#include "Cp932.h"
#include "FakeDialogs.h"
#include "QtDialogs.h"
#include "StateFileHelpers.h"
#include "StateFilesOnDisk.h"
#include "TEditForm.h"
#include "TEntryListBox.h"
#include "TMainForm.h"
#include "WhenModal.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The real text-input dialog; the boxes it raises are faked, so that their
// texts can be checked.
class RealInputDialogs : public FakeDialogs {
public:
    // Sends only the text-input prompt to the real QtDialogs, so whenModal can drive the actual
    // input dialog. Every other box stays with the FakeDialogs base, whose notices and exceptions
    // lists the tests read.
    QByteArray inputText(const QString &title, const QString &prompt, const QByteArray &defaultText) override
    {
        return QtDialogs().inputText(title, prompt, defaultText);
    }
};

// Object names of the entry lists, indexed by the same zero-based page number the data rows carry
// and the tab widget uses.
const char *const listNames[] = {"ListBox1", "ListBox2", "ListBox3"};
// Each row's list starts from these two entries. An accepted text shows up after them, and a
// refused one leaves exactly these.
const QList<QByteArray> startEntries{"A", "B"};

} // namespace

// Whatever the user can add to a list comes back from its file exactly after
// a restart; what the file could not give back is refused with a caution.
class AddedEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addedEntriesComeBackAfterARestart_data();
    void addedEntriesComeBackAfterARestart();
    void longEntryShowsItsStartAndStaysWhole_data();
    void longEntryShowsItsStartAndStaysWhole();

private:
    void start();
    // Puts the text into the list by the way named: the text-input dialog
    // of 追加 or 編集, the editor window, or Ctrl+V. A refused text is
    // given up: the dialog is cancelled, the editor's text discarded.
    void add(int page, const QString &way, const QString &text);

    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
    std::unique_ptr<RealInputDialogs> dialogs;
    std::unique_ptr<StateFilesOnDisk> stateFiles;
    std::unique_ptr<TEditForm> editForm;
    std::unique_ptr<TMainForm> form;
};

void AddedEntriesTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    previousDir = QDir::currentPath();
    // Each test runs in a fresh temporary folder made current, so the state files start absent and
    // cannot carry over from one row to the next. QVERIFY returns from init if the folder cannot
    // be entered.
    QVERIFY(QDir::setCurrent(dir->path()));
    dialogs = std::make_unique<RealInputDialogs>();
    // A first start on the empty folder, so every row begins with a shown, active main window.
    start();
    dialogs->exceptions.clear(); // no state files yet
}

void AddedEntriesTest::cleanup()
{
    // Torn down in reverse order of building: the main window before the editor and the state
    // files it was built with.
    form.reset();
    editForm.reset();
    stateFiles.reset();
    dialogs.reset();
    // The working folder is restored before the temporary directory is deleted, so the process is
    // never left in a removed folder.
    QDir::setCurrent(previousDir);
    dir.reset();
}

// A start of the program on the folder, as main does it.
void AddedEntriesTest::start()
{
    // Built new on every start, so a restart sees only what reached the files in the folder.
    stateFiles = std::make_unique<StateFilesOnDisk>();
    form = std::make_unique<TMainForm>(*stateFiles);
    editForm = std::make_unique<TEditForm>();
    // This editor is the window that page 3's add opens, as the page 3 editor rows expect.
    form->setEditForm(*editForm);
    form->show();
    // Waits for activation so that focus and the test's key clicks reach the window.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void AddedEntriesTest::add(int page, const QString &way, const QString &text)
{
    // The tab is switched first, so the list and its buttons are on the shown page.
    form->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(page);
    auto *list = form->findChild<TEntryListBox *>(QLatin1String(listNames[page]));
    // Every way takes the text from the clipboard, so it reaches the program through a paste as a
    // user's would, NUL and line breaks included.
    QGuiApplication::clipboard()->setText(text);
    if (way == "paste") {
        list->setFocus();
        // Ctrl+V only reaches the list once it has focus; QTRY_VERIFY waits for it rather than
        // checking once.
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    // The user pastes the text where the dialog or the editor takes it.
    whenModal([this, &text](QWidget *modal) {
        // A line edit named InputField marks the text-input dialog; any other modal is handled as
        // the editor window.
        if (auto *field = modal->findChild<QLineEdit *>(QStringLiteral("InputField"))) {
            field->selectAll();
            field->paste();
            QTest::keyClick(field, Qt::Key_Return);
            // An accepted text closes the dialog on Return; if the dialog is still the active
            // modal afterwards, the text was refused.
            if (QApplication::activeModalWidget() == modal) {
                QCOMPARE(field->text(), text); // refused: left as pasted, to be mended
                QTest::keyClick(field, Qt::Key_Escape);
            }
            return;
        }
        auto *memo = modal->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        memo->paste();
        // T1 is the editor's confirm action, the one that editorClosings expects to return the
        // confirm result.
        modal->findChild<QAction *>(QStringLiteral("T1"))->trigger();
        // Refused, the editor stays open: its text is discarded.
        QTimer::singleShot(0, modal, [this, modal] {
            if (modal->isVisible() && !dialogs->notices.isEmpty())
                modal->findChild<QAction *>(QStringLiteral("F1"))->trigger();
        });
    });
    // Names follow the page. Page 0's add button is AddList1Btn, and the edit way on page 1 clicks
    // EditList2Btn.
    const QString button = QStringLiteral("%1List%2Btn").arg(way == "edit" ? "Edit" : "Add").arg(page + 1);
    if (way == "edit")
        list->setCurrentIndex(list->model()->index(0, 0));
    // The click opens the modal that the handler above answers.
    form->findChild<QPushButton *>(button)->click();
}

void AddedEntriesTest::addedEntriesComeBackAfterARestart_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QByteArray>>("entries"); // the list after the change
    QTest::addColumn<QString>("refused");           // how the caution names the character

    // Built by concatenation so the NUL is a real character in the middle of the QString.
    const QString nul = QStringLiteral("l1") + QChar(u'\0') + QStringLiteral("l2");
    const QList<QByteArray> unchanged = startEntries;
    // On pages 1 and 2, a paste is split into one entry per line, whether the break is LF, CR or
    // CR LF.
    const QList<QByteArray> twoLines = startEntries + QList<QByteArray>{"l1", "l2"};
    // Page 3 keeps a pasted or edited text as one entry, its break stored as CR LF whatever the
    // input used.
    const QList<QByteArray> oneText = startEntries + QList<QByteArray>{"l1\r\nl2"};
    for (const int page : {0, 1}) {
        // Prefixes each name with the one-based page and feeds the zero-based page as the first
        // column, so "page 1: paste, LF" runs on page 0.
        const auto row = [page](const QByteArray &name) -> QTestData & {
            return QTest::addRow("page %d: %s", page + 1, name.constData()) << page;
        };
        for (const char *way : {"add", "edit"}) {
            const QString dialog = QString::fromLatin1(way);
            // The one-line dialogs refuse any line break or NUL, on add and on edit alike. The CR
            // LF row expects the caution to name the CR.
            row(way + QByteArray(" dialog, LF")) << dialog << QStringLiteral("l1\nl2") << unchanged << QStringLiteral("「改行 (LF)」");
            row(way + QByteArray(" dialog, CR")) << dialog << QStringLiteral("l1\rl2") << unchanged << QStringLiteral("「改行 (CR)」");
            row(way + QByteArray(" dialog, CR LF")) << dialog << QStringLiteral("l1\r\nl2") << unchanged << QStringLiteral("「改行 (CR)」");
            row(way + QByteArray(" dialog, NUL")) << dialog << nul << unchanged << QStringLiteral("「NUL」");
        }
        // A text with neither break nor NUL is appended after the start entries, with no caution.
        row("add dialog, one line") << "add" << QStringLiteral("l1 l2") << startEntries + QList<QByteArray>{"l1 l2"}
                                    << QString();
        row("paste, LF") << "paste" << QStringLiteral("l1\nl2") << twoLines << QString();
        row("paste, CR") << "paste" << QStringLiteral("l1\rl2") << twoLines << QString();
        row("paste, CR LF") << "paste" << QStringLiteral("l1\r\nl2") << twoLines << QString();
        // A NUL refuses the whole paste, even though the lines around it would split cleanly.
        row("paste, NUL") << "paste" << nul << unchanged << QStringLiteral("「NUL」");
        row("paste, NUL alone") << "paste" << QString(QChar(u'\0')) << unchanged << QStringLiteral("「NUL」");
    }
    QTest::newRow("page 3: paste, LF") << 2 << "paste" << QStringLiteral("l1\nl2") << oneText << QString();
    QTest::newRow("page 3: paste, CR") << 2 << "paste" << QStringLiteral("l1\rl2") << oneText << QString();
    QTest::newRow("page 3: paste, CR LF") << 2 << "paste" << QStringLiteral("l1\r\nl2") << oneText << QString();
    QTest::newRow("page 3: paste, NUL") << 2 << "paste" << nul << unchanged << QStringLiteral("「NUL」");
    // The first line does not get in either: one NUL anywhere in the paste refuses all of it.
    QTest::newRow("page 3: paste, NUL on a line of its own")
        << 2 << "paste" << QStringLiteral("l1\r\n") + QChar(u'\0') << unchanged << QStringLiteral("「NUL」");
    // On page 3 the add way goes through the editor window instead of the input dialog.
    QTest::newRow("page 3: editor, LF") << 2 << "add" << QStringLiteral("l1\nl2") << oneText << QString();
    QTest::newRow("page 3: editor, CR LF") << 2 << "add" << QStringLiteral("l1\r\nl2") << oneText << QString();
    QTest::newRow("page 3: editor, NUL") << 2 << "add" << nul << unchanged << QStringLiteral("「NUL」");
}

void AddedEntriesTest::addedEntriesComeBackAfterARestart()
{
    QFETCH(int, page);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QList<QByteArray>, entries);
    QFETCH(QString, refused);
    const char *listName = listNames[page];
    // Every row starts from the same two entries in the list under test.
    setTexts(*form, listName, startEntries);

    add(page, way, text);
    // Taken before the restart, so what was on screen can be compared with what came back.
    const QList<QByteArray> shown = texts(*form, listName);
    // The close must be accepted; the window is then destroyed and a new one started on the same
    // folder.
    QVERIFY(form->close());
    form.reset();
    start();
    // The restart must raise no exception box when it reads the files written after the change.
    QCOMPARE(dialogs->exceptions, QStringList());
    QCOMPARE(texts(*form, listName), shown);

    QCOMPARE(shown, entries);
    // An accepted text raises no notice. A refused one raises exactly one caution whose message
    // contains the character's name; QVERIFY2 prints that message if it does not.
    if (refused.isEmpty()) {
        QCOMPARE(dialogs->notices.size(), 0);
    } else {
        QCOMPARE(dialogs->notices.size(), 1);
        QCOMPARE(dialogs->notices[0].first, Dialogs::Notice::Caution);
        QVERIFY2(dialogs->notices[0].second.contains(refused), qPrintable(dialogs->notices[0].second));
    }
}

void AddedEntriesTest::longEntryShowsItsStartAndStaysWhole_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("entry");
    const QByteArray a("\x82\xa0"); // あ
    for (const int page : {0, 1, 2}) {
        // A short entry ending in a double-byte character, expected to show whole.
        QTest::addRow("page %d: short", page + 1) << page << QByteArray("(^_^)") + a;
        // A double-byte character across every even limit. Page 3's preview
        // lays out the whole text, which takes seconds for megabytes.
        const int characters = page < 2 ? 2'500'000 : 50'000;
        // One "x", then the two-byte pair repeated: 1 + 2 × characters bytes. That is 5,000,001
        // bytes, named 5000 KB, on pages 1 and 2, and 100,001 bytes, named 100 KB, on page 3. The
        // leading byte puts every pair on an odd offset, so any cut at an even length splits a
        // character.
        QTest::addRow("page %d: %d KB", page + 1, (1 + 2 * characters) / 1000) << page << "x" + a.repeated(characters);
    }
}

// The row shows as much of the entry as a row can; the entry itself is
// copied and stored whole.
void AddedEntriesTest::longEntryShowsItsStartAndStaysWhole()
{
    QFETCH(int, page);
    QFETCH(QByteArray, entry);
    const char *listName = listNames[page];
    // A second entry after the long one, so the restart check covers a list of more than one
    // entry.
    const QList<QByteArray> entries{entry, "B"};
    form->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(page);
    setTexts(*form, listName, entries);
    auto *list = form->findChild<TEntryListBox *>(QLatin1String(listName));

    // Cp932::decode gives the full text of the entry; the row's display must be a start of it.
    const QString whole = Cp932::decode(entry);
    const QString shown = list->model()->index(0, 0).data().toString();
    QVERIFY(whole.startsWith(shown));
    // No replacement character means the display was not cut through a double-byte pair.
    QVERIFY(!shown.contains(QChar::ReplacementCharacter));
    // Entries under 100 bytes must show whole; longer ones may be shortened, to at most 2048
    // characters.
    if (entry.size() < 100)
        QCOMPARE(shown, whole);
    else
        QVERIFY(shown.size() <= 2048);

    const QPoint first = list->visualRect(list->model()->index(0, 0)).center();
    // A click selects the first row, then the double-click is expected to copy the whole entry,
    // not its shortened display.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    QVERIFY(QGuiApplication::clipboard()->text() == whole);
    // On pages 1 and 2 the tooltip is the same shortened text the row shows.
    if (page < 2)
        QCOMPARE(list->toolTip(), shown);

    QVERIFY(form->close());
    form.reset();
    start();
    // The long entry must come back from the files byte for byte after a close and a new start.
    QVERIFY(texts(*form, listName) == entries);
}

QTEST_MAIN(AddedEntriesTest)
#include "tst_addedentries.moc"
