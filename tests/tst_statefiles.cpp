// SPDX-License-Identifier: MIT
#include "EntryListModel.h"
#include "DataFolderFixture.h"
#include "FakeDialogs.h"
#include "StateFilesOnDisk.h"
#include "ListFile.h"
#include "Placement.h"
#include "StateFileHelpers.h"
#include "TextStore.h"
#include "TMainForm.h"

#include <QDir>
#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

// Tests of how the main form loads its lists and window placement from state files and writes them
// back on close. DataFolderFixture supplies the folder (path, contents, put) and the dialogs whose
// exceptions record each message box shown.
class StateFilesTest : public QObject, private DataFolderFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartReportsList1AndCloseWritesAllFiles();
    void listsSurviveARestart();
    void directoryInPlaceOfAListFileKeepsTheWindowOpen();
    void shortWriteKeepsTheOldFileWhole_data();
    void shortWriteKeepsTheOldFileWhole();
    void listsSkippedAfterAFailedFirstStepAreNotLost();
    void damagedStoreIsNotLost();
    void storeIsAppliedToTheList();
    void storeMayNotTakeTheNameOfAControlNotBuiltYet();
    void storeWithoutClickHandlerLeavesThePreview();
    void unwritablePlacementLeavesTheWindowAlone();
    void maximizedWindowIsStoredWithItsNormalBounds();
    void specialFileInPlaceOfAStateFile_data();
    void specialFileInPlaceOfAStateFile();
    void placementAtTheEndsOfItsRange();

private:
    void writeAllFiles();
};

// Each test starts in a folder of its own, so no file written by an earlier test is ever seen.
void StateFilesTest::init()
{
    enterFreshFolder();
}

void StateFilesTest::cleanup()
{
    leaveFolder();
}

// Every state file written by a first run, so later runs start from them.
void StateFilesTest::writeAllFiles()
{
    StateFilesOnDisk steps;
    TMainForm form(steps);
    // A start in an empty folder reports that list1.dat cannot be opened (see the next test), so
    // that message is dropped before the texts are set.
    dialogs->exceptions.clear();
    // The second entry is raw bytes, not text; listsSurviveARestart expects them back byte for
    // byte.
    setTexts(form, "ListBox1", {"(^_^)", "\x81\x99"});
    setTexts(form, "ListBox2", {"b"});
    // An entry that holds CR LF must come back as one entry, not two lines (see
    // listsSurviveARestart).
    setTexts(form, "ListBox3", {"A", "A\r\nB"});
    form.show();
    // close returns true only when every state file was written; the tests below rely on it
    // returning false and keeping the window when a write fails.
    QVERIFY(form.close());
}

void StateFilesTest::firstStartReportsList1AndCloseWritesAllFiles()
{
    StateFilesOnDisk steps;
    TMainForm form(steps);
    // All four files are missing, yet only list1.dat is reported.
    QCOMPARE(dialogs->exceptions, QStringList{QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(path("list1.dat"))});
    form.show();
    QVERIFY(form.close());
    for (const char *name : {"list1.dat", "list2.dat", "list3.dat", "kimarune.ini"})
        QVERIFY2(QFile::exists(path(name)), name);
    // An empty list is written as an empty file, not as a lone line end.
    QCOMPARE(contents(path("list1.dat")), QByteArray());
    // list3 has a format of its own: the signature TPF0, then the class and the control name, each
    // led by its length byte (8 for "TListBox" and for "ListBox3").
    QVERIFY(contents(path("list3.dat")).startsWith("TPF0\x08TListBox\x08ListBox3"));
    // With no entries, the Items.Strings property is left out of the store altogether.
    QVERIFY(!contents(path("list3.dat")).contains("Items.Strings"));
    // 20 bytes matches the five 32-bit fields of a Placement (see
    // maximizedWindowIsStoredWithItsNormalBounds).
    QCOMPARE(contents(path("kimarune.ini")).size(), 20);

    dialogs->exceptions.clear();
    StateFilesOnDisk again;
    TMainForm next(again);
    // The second start reads the files the first one wrote, so it reports nothing.
    QVERIFY(dialogs->exceptions.isEmpty());
}

void StateFilesTest::listsSurviveARestart()
{
    writeAllFiles();
    // Each entry is stored as a line ended by CR LF, with its bytes as they were set.
    QCOMPARE(contents(path("list1.dat")), QByteArray("(^_^)\r\n\x81\x99\r\n"));
    StateFilesOnDisk steps;
    TMainForm form(steps);
    QVERIFY(dialogs->exceptions.isEmpty());
    // The extra parentheses keep the comma of the brace list from splitting the macro arguments.
    QCOMPARE(texts(form, "ListBox1"), (QList<QByteArray>{"(^_^)", "\x81\x99"}));
    QCOMPARE(texts(form, "ListBox2"), QList<QByteArray>{"b"});
    QCOMPARE(texts(form, "ListBox3"), (QList<QByteArray>{"A", "A\r\nB"}));
}

void StateFilesTest::directoryInPlaceOfAListFileKeepsTheWindowOpen()
{
    writeAllFiles();
    const QByteArray list2 = contents(path("list2.dat"));
    StateFilesOnDisk steps;
    TMainForm form(steps);
    form.show();
    QVERIFY(QFile::remove(path("list1.dat")));
    QVERIFY(QDir(dir->path()).mkdir("list1.dat"));
    setTexts(form, "ListBox2", {"changed"});

    // list1.dat cannot be replaced while a directory sits in its place, so close fails and the
    // window stays up.
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QCOMPARE(dialogs->exceptions, QStringList{QStringLiteral("ﾌｧｲﾙ %1 を作成できません").arg(path("list1.dat"))});
    // The changed list2 is not written either, so list2.dat still holds what the first run wrote.
    QCOMPARE(contents(path("list2.dat")), list2);

    QVERIFY(QDir(dir->path()).rmdir("list1.dat"));
    // With the directory gone, the same form closes and now writes the changed list2.
    QVERIFY(form.close());
    QCOMPARE(contents(path("list2.dat")), QByteArray("changed\r\n"));
}

// A real file-size limit, small files included: a short write that only
// filled a buffer must fail as surely as one that reached the disk.
void StateFilesTest::shortWriteKeepsTheOldFileWhole_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("textLength");
    QTest::addColumn<int>("limit");
    // A stored list file is its text plus CR LF: here 3 + 2 = 5 bytes against a limit of 2.
    QTest::newRow("list1 5 bytes, limit 2") << "ListBox1" << "list1.dat" << 3 << 2;
    QTest::newRow("list1 400 bytes, limit 50") << "ListBox1" << "list1.dat" << 398 << 50;
    // 398 + 2 = 400 bytes, one byte over the limit, so even the last byte of the write must be
    // caught.
    QTest::newRow("list1 400 bytes, limit 399") << "ListBox1" << "list1.dat" << 398 << 399;
    QTest::newRow("list1 100002 bytes, limit 4096") << "ListBox1" << "list1.dat" << 100000 << 4096;
    QTest::newRow("list3 about 650 bytes, limit 300") << "ListBox3" << "list3.dat" << 400 << 300;
}

void StateFilesTest::shortWriteKeepsTheOldFileWhole()
{
    QFETCH(QString, list);
    QFETCH(QString, fileName);
    QFETCH(int, textLength);
    QFETCH(int, limit);

    writeAllFiles();
    const QByteArray before = contents(path(fileName));
    const QByteArray text(textLength, 'x');
    StateFilesOnDisk steps;
    TMainForm form(steps);
    form.show();
    setTexts(form, qPrintable(list), {text});
    {
        // The limit lives only inside this block, so the second close below runs without it.
        FileSizeLimit sizeLimit(limit);
        QVERIFY(!form.close());
    }
    QCOMPARE(dialogs->exceptions, QStringList{QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ")});
    // The failed write leaves the old file whole.
    QCOMPARE(contents(path(fileName)), before);
    QVERIFY(form.isVisible());
    // Exactly the four state files remain, hidden ones counted, so no temporary or partial file is
    // left beside them.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
    QVERIFY(form.close());
    // Once the limit is gone, the same form writes the new text.
    QVERIFY(contents(path(fileName)).contains(text));
}

void StateFilesTest::listsSkippedAfterAFailedFirstStepAreNotLost()
{
    writeAllFiles();
    const QByteArray list2 = contents(path("list2.dat"));
    const QByteArray list3 = contents(path("list3.dat"));
    QVERIFY(QFile::remove(path("list1.dat")));
    {
        StateFilesOnDisk steps;
        TMainForm form(steps);
        // Only the missing list1 is reported, but list2 stays empty: the lists after the failed
        // step are not loaded.
        QCOMPARE(dialogs->exceptions.size(), 1);
        QVERIFY(texts(form, "ListBox2").isEmpty());
        form.show();
        QVERIFY(form.close());
    }
    // Although list2 and list3 were never loaded, the close does not overwrite their files with
    // empty lists.
    QCOMPARE(contents(path("list2.dat")), list2);
    QCOMPARE(contents(path("list3.dat")), list3);

    // Once the skipped list changes, its old file is kept beside the new one.
    StateFilesOnDisk steps;
    // The close above wrote list1.dat again, so it is removed once more to make the first step
    // fail.
    QVERIFY(QFile::remove(path("list1.dat")));
    TMainForm form(steps);
    setTexts(form, "ListBox2", {"new"});
    form.show();
    QVERIFY(form.close());
    // The unloaded file is not dropped when the list is rewritten: its old bytes move to
    // list2.dat.bak.
    QCOMPARE(contents(path("list2.dat.bak")), list2);
    QCOMPARE(contents(path("list2.dat")), QByteArray("new\r\n"));
}

void StateFilesTest::damagedStoreIsNotLost()
{
    writeAllFiles();
    QByteArray damaged = contents(path("list3.dat"));
    // Cutting 70 bytes from the end lands inside the entries, so reading fails at Items.Strings,
    // as checked below.
    damaged.chop(70); // cut inside the entries
    put(path("list3.dat"), damaged);
    {
        StateFilesOnDisk steps;
        TMainForm form(steps);
        QCOMPARE(dialogs->exceptions.size(), 1);
        QVERIFY(dialogs->exceptions.first().contains(QStringLiteral("Items.Strings")));
        form.show();
        QVERIFY(form.close());
    }
    // A store that could not be read is left exactly as it was, and no backup is made of it.
    QCOMPARE(contents(path("list3.dat")), damaged);
    QVERIFY(!QFile::exists(path("list3.dat.bak")));
}

void StateFilesTest::storeIsAppliedToTheList()
{
    writeAllFiles();
    TextStoreContent content;
    content.left = 10;
    content.top = 12;
    content.width = 100;
    content.height = 50;
    content.hint = QByteArray("\x83\x71\x83\x93\x83\x67\xFF"); // ヒント and a byte that decodes to nothing
    content.fontName = "IPAGothic";
    content.fontStyle = quint8(FontStyle::Bold);
    content.itemHeight = 20;
    EntryArray entries;
    entries.append("x\r\ny");
    // writeTextStore builds the bytes of a list store from the content and entries, in the form
    // the form reads.
    put(path("list3.dat"), writeTextStore(content, entries));

    StateFilesOnDisk steps;
    TMainForm form(steps);
    QVERIFY(dialogs->exceptions.isEmpty());
    auto *list = form.findChild<QListView *>("ListBox3");
    // The stored left, top, width and height become the list's geometry.
    QCOMPARE(list->geometry(), QRect(10, 12, 100, 50));
    // The byte that decodes to nothing shows up in the tooltip as U+FFFD.
    QCOMPARE(list->toolTip(), QStringLiteral("ヒント\uFFFD"));
    QCOMPARE(list->font().family(), QStringLiteral("IPAGothic"));
    QVERIFY(list->font().bold());
    QCOMPARE(list->font().pixelSize(), 12);
    // The stored item height becomes the height of each row's size hint.
    QCOMPARE(list->model()->index(0, 0).data(Qt::SizeHintRole).toSize().height(), 20);
    QCOMPARE(texts(form, "ListBox3"), QList<QByteArray>{"x\r\ny"});

    // What was read is written back as it was read.
    form.show();
    // Showing the form may lay the list out anew, so its geometry is set back to the stored bounds
    // before closing.
    list->setGeometry(10, 12, 100, 50);
    QVERIFY(form.close());
    // The written store is byte for byte the one read, the undecodable hint byte included, so the
    // hint is not rebuilt from the tooltip.
    QCOMPARE(contents(path("list3.dat")), writeTextStore(content, entries));
}

// The game, calendar and version pages build their controls when first
// shown; a stored list may not take one of their names before that either.
void StateFilesTest::storeMayNotTakeTheNameOfAControlNotBuiltYet()
{
    writeAllFiles();
    QStringList names;
    {
        StateFilesOnDisk steps;
        TMainForm shown(steps);
        auto *pages = shown.findChild<QTabWidget *>("PageControl1");
        // Pages from index 3 on are made current one by one, so each builds its controls and their
        // names can be collected; names starting with qt_ belong to Qt's own widgets.
        for (int page = 3; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            for (const QWidget *control : pages->widget(page)->findChildren<QWidget *>())
                if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                    names << control->objectName();
        }
    }
    // A known name confirms that the pages really built their controls.
    QVERIFY(names.contains(QStringLiteral("Edit1")));
    const QByteArray store = writeTextStore({}, {});
    // The list's own name as stored: its length byte 8, then "ListBox3".
    const QByteArray ownName("\x08ListBox3");
    QVERIFY(store.contains(ownName));
    for (const QString &name : std::as_const(names))
        for (const bool readAhead : {false, true}) {
            // The stored name is swapped for a control's name with its own length byte, for
            // example "Edit1" led by 5.
            put(path("list3.dat"), QByteArray(store).replace(ownName, char(name.size()) + name.toLatin1()));
            dialogs->exceptions.clear();
            StateFilesOnDisk steps;
            // Each name is tried twice, once with startReadingAhead called on the steps before the
            // form is built and once without.
            if (readAhead)
                startReadingAhead(steps);
            TMainForm form(steps);
            // Despite the clash, the list is still built under its own name.
            QVERIFY2(form.findChild<QListView *>("ListBox3"), qPrintable(name));
            QCOMPARE(dialogs->exceptions.size(), 1);
            QVERIFY2(
                dialogs->exceptions.first().contains(QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名 %1 はすでに使われています").arg(name)),
                qPrintable(dialogs->exceptions.first()));
        }
}

void StateFilesTest::storeWithoutClickHandlerLeavesThePreview()
{
    writeAllFiles();
    EntryArray entries;
    entries.append("x");
    QByteArray store = writeTextStore(TextStoreContent(), entries);
    // The last property: OnClick = nil, before the ends of the properties and children.
    store.insert(store.size() - 2, QByteArray("\x07OnClick\x0D", 9));
    put(path("list3.dat"), store);

    StateFilesOnDisk steps;
    TMainForm form(steps);
    QVERIFY(dialogs->exceptions.isEmpty());
    form.show();
    auto *list = form.findChild<QListView *>("ListBox3");
    // Page index 2 is made current so the list can be clicked.
    form.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(list->selectionModel()->isSelected(list->model()->index(0, 0)));
    // The click still selects the entry, but with no click handler Memo1 is left empty.
    QCOMPARE(form.findChild<QPlainTextEdit *>("Memo1")->toPlainText(), QString());
}

void StateFilesTest::unwritablePlacementLeavesTheWindowAlone()
{
    // A directory takes the placement file's name, so the placement cannot be written.
    QVERIFY(QDir(dir->path()).mkdir("kimarune.ini"));
    StateFilesOnDisk steps;
    TMainForm form(steps);
    dialogs->exceptions.clear();
    form.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.close());
    // A placement that cannot be written is not reported.
    QVERIFY(dialogs->exceptions.isEmpty());
    // The window stays maximized, unlike the writable case below, where close leaves it in no
    // state.
    QVERIFY(form.windowState() & Qt::WindowMaximized);
}

void StateFilesTest::maximizedWindowIsStoredWithItsNormalBounds()
{
    QRect normal;
    {
        StateFilesOnDisk steps;
        TMainForm form(steps);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setGeometry(40, 50, 400, 300);
        QTRY_COMPARE(form.geometry(), QRect(40, 50, 400, 300));
        // The frame's bounds, not the client area, are what the placement should store.
        normal = form.frameGeometry();
        form.showMaximized();
        QTRY_VERIFY(form.windowState() & Qt::WindowMaximized);
        QVERIFY(form.close());
        QCOMPARE(form.windowState(), Qt::WindowNoState);
    }
    const QByteArray stored = contents(path("kimarune.ini"));
    QCOMPARE(stored.size(), 20);
    const std::optional<Placement> placement = readPlacement(stored);
    // The stored fields are, in order, width, height, left, top and state: the normal bounds with
    // the maximized state.
    QCOMPARE(*placement, (Placement{normal.width(), normal.height(), normal.left(), normal.top(), Placement::Maximized}));

    // The next start shows the window at its normal bounds, then maximizes
    // it, so that restoring it returns there.
    StateFilesOnDisk steps;
    TMainForm form(steps);
    form.show();
    QTRY_VERIFY(form.windowState() & Qt::WindowMaximized);
    // The normal bounds plus the frame margins give back the stored frame bounds.
    QCOMPARE(form.normalGeometry().marginsAdded(form.windowHandle()->frameMargins()), normal);
}

void StateFilesTest::specialFileInPlaceOfAStateFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    // Each state file in turn is replaced by a FIFO, by a link to /dev/zero, or by a link to
    // /dev/null: 12 rows in all.
    for (const char *file : {"list1.dat", "list2.dat", "list3.dat", "kimarune.ini"})
        for (const char *kind : {"fifo", "/dev/zero", "/dev/null"})
            QTest::addRow("%s as %s", file, kind) << QString::fromLatin1(file) << QString::fromLatin1(kind);
}

// A FIFO or a device is no state file: the start neither blocks nor reads
// without end, shows the file's box (none for the placement), and the close
// leaves it as it is.
void StateFilesTest::specialFileInPlaceOfAStateFile()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    writeAllFiles();
    QVERIFY(QFile::remove(path(file)));
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path(file)).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(kind, path(file)));

    // Blocked for good, the test ends here.
    ::alarm(60);
    StateFilesOnDisk steps;
    TMainForm form(steps);
    ::alarm(0);
    // Only the list files report that they cannot be opened; the placement file reports nothing.
    const bool isPlacement = file == "kimarune.ini";
    QCOMPARE(dialogs->exceptions,
             isPlacement ? QStringList() : QStringList{QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(path(file))});
    form.show();
    QVERIFY(form.close());
    QFileInfo info(path(file));
    // The close leaves the special file in place: the FIFO is still neither a link nor a regular
    // file, and a device link is still a link.
    QVERIFY(kind == "fifo" ? !info.isSymLink() && !info.isFile() : info.isSymLink());
}

// Stored bounds at the ends of their range reach the window within what a
// window can have, instead of wrapping around.
void StateFilesTest::placementAtTheEndsOfItsRange()
{
    const qint32 most = std::numeric_limits<qint32>::max();
    const qint32 least = std::numeric_limits<qint32>::min();
    // Width least becomes 0, and each of the other fields is held to ±16777215, Qt's largest
    // widget size.
    const Placement within = withinWindowRange({least, most, most, least, Placement::Normal});
    QCOMPARE(within.width, 0);
    QCOMPARE(within.height, 16777215);
    QCOMPARE(within.left, 16777215);
    QCOMPARE(within.top, -16777215);
    const Placement ordinary{300, 250, -70, 80, Placement::Maximized};
    // Bounds already in range pass through unchanged.
    QCOMPARE(withinWindowRange(ordinary), ordinary);

    writeAllFiles();
    // The same extremes, now read from the placement file at start.
    put(path("kimarune.ini"), writePlacement({least, most, most, least, Placement::Normal}));
    StateFilesOnDisk steps;
    TMainForm form(steps);
    // Nowhere on a screen: brought onto the nearest one, not wrapped around.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(form.pos()));
}

// A full QApplication is needed, since the form and its widgets are shown.
QTEST_MAIN(StateFilesTest)
#include "tst_statefiles.moc"
