// SPDX-License-Identifier: MIT
#include "FailingReadCalls.h"
#include "FailingSaveCalls.h"
#include "DataFolderFixture.h"
#include "FakeDialogs.h"
#include "StateFilesOnDisk.h"
#include "ListFile.h"
#include "Placement.h"
#include "StateFileHelpers.h"
#include "TMainForm.h"
#include "TextStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QStringList stateFiles{"list1.dat", "list2.dat", "list3.dat", "kimarune.ini"};
const char *const listNames[] = {"ListBox1", "ListBox2", "ListBox3"};

// The lists of one run: small ones, or one of them over 64 KiB.
struct Lists {
    QList<QByteArray> list[3];
};

Lists listsOf(const QByteArray &tag, int largeList)
{
    Lists lists{{{"(^_^)" + tag, "\x81\x99" + tag}, {"b" + tag}, {"A" + tag, "A\r\nB" + tag}}};
    if (largeList >= 0) {
        lists.list[largeList].clear();
        for (int i = 0; i < 5000; ++i)
            lists.list[largeList] << QByteArray("(^_^) entry ") + QByteArray::number(i) + tag;
    }
    return lists;
}

void setLists(TMainForm &form, const Lists &lists)
{
    for (int i = 0; i < 3; ++i)
        setTexts(form, listNames[i], lists.list[i]);
}

Placement placementOf(const TMainForm &form)
{
    const QRect outer = form.frameGeometry();
    return {outer.width(), outer.height(), outer.left(), outer.top(), Placement::Normal};
}

} // namespace

Q_DECLARE_METATYPE(FailingSaveCalls::Point)
Q_DECLARE_METATYPE(FailingReadCalls::Fault)
Q_DECLARE_METATYPE(Qt::WindowState)

class SafeSavesTest : public QObject, private DataFolderFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void failedSaveLeavesEveryFileWhole_data();
    void failedSaveLeavesEveryFileWhole();
    void sessionEndSaveLeavesEveryFileWhole();
    void backupsNeverOverwriteEachOther();
    void otherProgramsChangesAreKept_data();
    void otherProgramsChangesAreKept();
    void backupMadeMeanwhileIsNotOverwritten();
    void anotherCopysSaveIsWaitedFor();
    void linkedFilesAreWrittenThroughTheirLinks_data();
    void linkedFilesAreWrittenThroughTheirLinks();
    void readFaultLosesNothing_data();
    void readFaultLosesNothing();
    void changeRightAfterTheReadIsKept_data();
    void changeRightAfterTheReadIsKept();
    void fileThatCannotBeReadIsNotReplaced();
    void backupsKeepTheFileMode_data();
    void backupsKeepTheFileMode();
    void saveInProgressHasNoName();
    void leftoversOfKilledSavesAreRemoved();
    void failedFolderSyncFailsTheSave();
    void sessionEndSaveLeavesTheWindowAsItIs_data();
    void sessionEndSaveLeavesTheWindowAsItIs();

private:
    QMap<QString, QByteArray> snapshot() const;
    // A run that starts from what is on disk, sets the lists and closes.
    void run(const Lists &lists);
    void verifyStored(const Lists &lists);
};

void SafeSavesTest::init()
{
    enterFreshFolder();
}

void SafeSavesTest::cleanup()
{
    leaveFolder();
}

// Every file of the folder with its bytes, temporary files and backups included.
QMap<QString, QByteArray> SafeSavesTest::snapshot() const
{
    QMap<QString, QByteArray> files;
    const QStringList names = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        files.insert(name, contents(path(name)));
    return files;
}

void SafeSavesTest::run(const Lists &lists)
{
    StateFilesOnDisk steps;
    TMainForm form(steps);
    setLists(form, lists);
    form.show();
    QVERIFY(form.close());
    // The first run reports the missing list1.dat; that is not what is tested.
    dialogs->exceptions.clear();
}

// A new run reads the lists back as they were set.
void SafeSavesTest::verifyStored(const Lists &lists)
{
    const int reported = dialogs->exceptions.size();
    StateFilesOnDisk steps;
    TMainForm form(steps);
    QCOMPARE(dialogs->exceptions.size(), reported);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(texts(form, listNames[i]), lists.list[i]);
}

void SafeSavesTest::failedSaveLeavesEveryFileWhole_data()
{
    QTest::addColumn<int>("failingFile");
    QTest::addColumn<bool>("large");
    QTest::addColumn<FailingSaveCalls::Point>("point");
    QTest::addColumn<int>("error");

    using P = FailingSaveCalls::Point;
    const struct {
        const char *name;
        P point;
        int error;
    } points[] = {
        {"first byte, disk full", P::FirstByte, ENOSPC},
        {"middle byte, size limit", P::MiddleByte, EFBIG},
        {"last byte, I/O error", P::LastByte, EIO},
        {"sync", P::Sync, EIO},
        {"rename", P::Rename, EACCES},
    };
    for (int file = 0; file < 4; ++file)
        for (const bool large : {false, true}) {
            if (large && file == 3)
                continue; // the placement is always 20 bytes
            for (const auto &p : points)
                QTest::addRow("%s %s, %s", qPrintable(stateFiles[file]), large ? "large" : "small", p.name)
                    << file << large << p.point << p.error;
        }
}

void SafeSavesTest::failedSaveLeavesEveryFileWhole()
{
    QFETCH(int, failingFile);
    QFETCH(bool, large);
    QFETCH(FailingSaveCalls::Point, point);
    QFETCH(int, error);

    const int largeList = large ? failingFile : -1;
    run(listsOf("", largeList));
    const QMap<QString, QByteArray> before = snapshot();
    QCOMPARE(before.keys(), QStringList({"kimarune.ini", "list1.dat", "list2.dat", "list3.dat"}));

    const Lists changed = listsOf(" changed", largeList);
    StateFilesOnDisk steps;
    TMainForm form(steps);
    setLists(form, changed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.move(form.pos() + QPoint(40, 30));
    {
        FailingSaveCalls failing(stateFiles[failingFile], point, error);
        const bool isPlacement = failingFile == 3;
        // The placement fails silently and the window closes, as it always did.
        QCOMPARE(form.close(), isPlacement);
        QCOMPARE(failing.failures, 1);
        const QString message = isPlacement                   ? QString()
                                : point == FailingSaveCalls::Point::Rename
                                    ? QStringLiteral("ﾌｧｲﾙ %1 を作成できません").arg(path(stateFiles[failingFile]))
                                    : QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ");
        QCOMPARE(dialogs->exceptions, isPlacement ? QStringList() : QStringList{message});
        QCOMPARE(form.isVisible(), !isPlacement);
    }
    // The failing file and the ones after it are as they were, byte for byte;
    // the ones before it were saved; nothing else was left behind.
    const QMap<QString, QByteArray> after = snapshot();
    QCOMPARE(after.keys(), before.keys());
    for (int file = 0; file < 4; ++file) {
        const QString &name = stateFiles[file];
        if (file < failingFile)
            QVERIFY2(after[name] != before[name], qPrintable(name));
        else
            QVERIFY2(after[name] == before[name], qPrintable(name));
    }

    // Without the fault the next close saves everything.
    form.show();
    QVERIFY(form.close());
    QCOMPARE(snapshot().keys(), before.keys());
    QCOMPARE(readPlacement(contents(path("kimarune.ini"))), std::optional(placementOf(form)));
    verifyStored(changed);
}

void SafeSavesTest::sessionEndSaveLeavesEveryFileWhole()
{
    run(listsOf("", -1));
    const QMap<QString, QByteArray> before = snapshot();
    const Lists changed = listsOf(" changed", -1);
    StateFilesOnDisk steps;
    TMainForm form(steps);
    setLists(form, changed);
    form.show();
    {
        FailingSaveCalls failing("list2.dat", FailingSaveCalls::Point::MiddleByte, ENOSPC);
        form.saveAtSessionEnd();
        QCOMPARE(failing.failures, 1);
    }
    QVERIFY(dialogs->exceptions.isEmpty());
    QCOMPARE(snapshot().keys(), before.keys());
    for (const char *name : {"list2.dat", "list3.dat", "kimarune.ini"})
        QVERIFY2(contents(path(name)) == before[name], name);

    form.saveAtSessionEnd();
    verifyStored(changed);
}

// Two runs that each keep a backup of the same file keep both.
void SafeSavesTest::backupsNeverOverwriteEachOther()
{
    run(listsOf("", -1));
    const QByteArray first = contents(path("list2.dat"));
    QByteArray second;
    for (const QByteArray &tag : {QByteArray(" second"), QByteArray(" third")}) {
        // Without list1.dat the start stops before list2.dat, so its file
        // was not read, and a changed list keeps it as a backup.
        QVERIFY(QFile::remove(path("list1.dat")));
        run(listsOf(tag, -1));
        if (second.isEmpty())
            second = contents(path("list2.dat"));
    }
    QCOMPARE(contents(path("list2.dat.bak")), first);
    QCOMPARE(contents(path("list2.dat.1.bak")), second);
    QCOMPARE(contents(path("list2.dat")), QByteArray("b third\r\n"));
}

// What another program does to one list file while this run is open.
enum class Meanwhile { Nothing, Changed, Removed, CreatedWhereNoneWasRead };
Q_DECLARE_METATYPE(Meanwhile)

void SafeSavesTest::otherProgramsChangesAreKept_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("listChanged");
    QTest::addColumn<bool>("backedUp");

    for (int file = 0; file < 3; ++file) {
        const QByteArray fileName = stateFiles[file].toLatin1();
        const char *name = fileName.constData();
        QTest::addRow("%s unchanged on disk", name) << file << Meanwhile::Nothing << true << false;
        QTest::addRow("%s changed by another writer", name) << file << Meanwhile::Changed << true << true;
        // Nothing of this run to save: the other program's file stays as it is.
        QTest::addRow("%s changed by another writer, list unchanged", name)
            << file << Meanwhile::Changed << false << false;
        QTest::addRow("%s removed while running", name) << file << Meanwhile::Removed << true << false;
        QTest::addRow("%s created where none was read", name)
            << file << Meanwhile::CreatedWhereNoneWasRead << true << true;
        // Nothing of this run to save: the other program's file stays as it is.
        QTest::addRow("%s created where none was read, list unchanged", name)
            << file << Meanwhile::CreatedWhereNoneWasRead << false << false;
    }
}

void SafeSavesTest::otherProgramsChangesAreKept()
{
    QFETCH(int, file);
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, listChanged);
    QFETCH(bool, backedUp);

    const QString name = stateFiles[file];
    const Lists original = listsOf("", -1);
    run(original);
    if (meanwhile == Meanwhile::CreatedWhereNoneWasRead)
        QVERIFY(QFile::remove(path(name)));

    Lists thisRun = original;
    if (listChanged)
        thisRun.list[file] << "this run";
    EntryArray others;
    others.append("another program");
    const QByteArray otherBytes = file == 2 ? writeTextStore(TextStoreContent(), others) : writeListFile(others);
    {
        StateFilesOnDisk steps;
        TMainForm form(steps);
        if (listChanged)
            setLists(form, thisRun);
        form.show();
        if (meanwhile == Meanwhile::Removed)
            QVERIFY(QFile::remove(path(name)));
        else if (meanwhile != Meanwhile::Nothing)
            put(path(name), otherBytes);
        QVERIFY(form.close());
    }

    QCOMPARE(contents(path(name + ".bak")), backedUp ? otherBytes : QByteArray("<missing>"));
    QVERIFY(!QFile::exists(path(name + ".1.bak")));
    if (meanwhile != Meanwhile::Nothing && meanwhile != Meanwhile::Removed && !listChanged)
        QCOMPARE(contents(path(name)), otherBytes);
    else
        verifyStored(thisRun);
}

namespace {

// Another program makes a file under the backup's name between the moment
// the name is found free and the moment the backup would take it.
class BackupNameTakenMeanwhile : public SaveCalls {
public:
    explicit BackupNameTakenMeanwhile(QByteArray bytes) : bytes(std::move(bytes)) { SaveCalls::setCurrent(this); }
    ~BackupNameTakenMeanwhile() override { SaveCalls::setCurrent(nullptr); }

    int renameNew(const QString &target, const QByteArray &from, const QByteArray &to) override
    {
        if (!done) {
            done = true;
            put(QFile::decodeName(to), bytes);
        }
        return SaveCalls::renameNew(target, from, to);
    }

private:
    QByteArray bytes;
    bool done = false;
};

} // namespace

void SafeSavesTest::backupMadeMeanwhileIsNotOverwritten()
{
    run(listsOf("", -1));
    const QByteArray first = contents(path("list2.dat"));
    QVERIFY(QFile::remove(path("list1.dat"))); // so list2.dat is not read, and is kept when it changes
    {
        BackupNameTakenMeanwhile meanwhile("another program's file");
        run(listsOf(" second", -1));
    }
    QCOMPARE(contents(path("list2.dat.bak")), QByteArray("another program's file"));
    QCOMPARE(contents(path("list2.dat.1.bak")), first);
    QCOMPARE(contents(path("list2.dat")), QByteArray("b second\r\n"));
}

// Two copies closing at once take turns on their folder: one that holds the
// turn and changes list1.dat is waited for, and what it wrote is kept.
void SafeSavesTest::anotherCopysSaveIsWaitedFor()
{
    run(listsOf("", -1));
    StateFilesOnDisk steps;
    TMainForm form(steps);
    setLists(form, listsOf(" this run", -1));
    form.show();

    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const pid_t other = ::fork();
    if (other == 0) {
        const int folder = ::open(QFile::encodeName(dir->path()).constData(), O_RDONLY | O_DIRECTORY);
        ::flock(folder, LOCK_EX);
        ::write(ready[1], "x", 1);
        ::usleep(300'000);
        const QByteArray bytes = "written by the other copy\r\n";
        const int file = ::open(QFile::encodeName(path("list1.dat")).constData(), O_WRONLY | O_TRUNC);
        ::write(file, bytes.constData(), size_t(bytes.size()));
        ::close(file);
        ::_exit(0);
    }
    char byte;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    QVERIFY(form.close());
    int status = 0;
    ::waitpid(other, &status, 0);
    QCOMPARE(contents(path("list1.dat.bak")), QByteArray("written by the other copy\r\n"));
    verifyStored(listsOf(" this run", -1));
}

void SafeSavesTest::linkedFilesAreWrittenThroughTheirLinks_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("to a file") << true;
    QTest::newRow("to a file not made yet") << false;
}

void SafeSavesTest::linkedFilesAreWrittenThroughTheirLinks()
{
    QFETCH(bool, targetExists);
    run(listsOf("", -1));
    QVERIFY(QDir(dir->path()).mkdir("elsewhere"));
    if (targetExists)
        QVERIFY(QFile::rename(path("list2.dat"), path("elsewhere/list2.dat")));
    else
        QVERIFY(QFile::remove(path("list2.dat")));
    QVERIFY(QFile::link(path("elsewhere/list2.dat"), path("list2.dat")));

    run(listsOf(" linked", -1));
    QVERIFY(QFileInfo(path("list2.dat")).isSymLink());
    QCOMPARE(contents(path("elsewhere/list2.dat")), QByteArray("b linked\r\n"));
}

void SafeSavesTest::readFaultLosesNothing_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("large");
    QTest::addColumn<FailingReadCalls::Fault>("fault");
    QTest::addColumn<bool>("listChanged");
    QTest::addColumn<bool>("readAhead");

    using F = FailingReadCalls::Fault;
    const struct {
        const char *name;
        F fault;
    } faults[] = {
        {"I/O error at the first byte", F::IoErrorAtFirstByte},
        {"I/O error in the middle", F::IoErrorInTheMiddle},
        {"I/O error at the last byte", F::IoErrorAtLastByte},
        {"interrupted once", F::InterruptedOnce},
        {"shrinking while read", F::Shrinks},
    };
    for (int file = 0; file < 4; ++file)
        for (const bool large : {false, true}) {
            if (large && file == 3)
                continue; // the placement is always 20 bytes
            for (const auto &f : faults)
                for (const bool listChanged : {false, true})
                    for (const bool readAhead : {false, true}) {
                        if (readAhead && file == 3)
                            continue; // the placement is not read ahead
                        QTest::addRow("%s %s, %s, list %s%s", qPrintable(stateFiles[file]), large ? "large" : "small",
                                      f.name, listChanged ? "changed" : "unchanged", readAhead ? ", read ahead" : "")
                            << file << large << f.fault << listChanged << readAhead;
                    }
        }
}

// A read that fails is never taken for the end of the file: the file counts
// as not read, and whatever the close does, its bytes stay on disk whole.
void SafeSavesTest::readFaultLosesNothing()
{
    QFETCH(int, file);
    QFETCH(bool, large);
    QFETCH(FailingReadCalls::Fault, fault);
    QFETCH(bool, listChanged);
    QFETCH(bool, readAhead);

    const Lists original = listsOf("", large ? file : -1);
    run(original);
    const bool isPlacement = file == 3;
    const bool fails = fault != FailingReadCalls::Fault::InterruptedOnce && fault != FailingReadCalls::Fault::Shrinks;
    // Half a store is a damaged one.
    const bool damaged = fault == FailingReadCalls::Fault::Shrinks && file == 2;
    StateFilesOnDisk steps;
    std::optional<FailingReadCalls> failing(std::in_place, stateFiles[file], fault);
    if (readAhead)
        startReadingAhead(steps);
    TMainForm form(steps);
    failing.reset();
    // What is on disk now, after another program shrank a file, is what must not be lost.
    const QMap<QString, QByteArray> before = snapshot();
    if (damaged) {
        QCOMPARE(dialogs->exceptions.size(), 1);
    } else if (fails && !isPlacement) {
        QCOMPARE(dialogs->exceptions, QStringList{QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(path(stateFiles[file]))});
        QVERIFY(texts(form, listNames[file]).isEmpty());
    } else {
        QVERIFY(dialogs->exceptions.isEmpty());
        // Read whole: what the file held then, never a part of it.
        if (fault == FailingReadCalls::Fault::Shrinks && file < 2) {
            const EntryArray shrunk = readListFile(before[stateFiles[file]]).entries;
            QCOMPARE(texts(form, listNames[file]).size(), shrunk.size());
        } else if (!isPlacement) {
            QCOMPARE(texts(form, listNames[file]), original.list[file]);
        }
    }

    const Lists changed = listsOf(" changed", -1);
    if (listChanged)
        setLists(form, changed);
    form.show();
    QVERIFY(form.close());
    // The file not read whole, and those the start skipped after it, are as
    // they were or kept whole as a backup.
    const QMap<QString, QByteArray> after = snapshot();
    for (int i = file; i < 3 && (fails || damaged); ++i) {
        const QString &name = stateFiles[i];
        QVERIFY2(after[name] == before[name] || after.value(name + ".bak") == before[name], qPrintable(name));
    }
    if (listChanged)
        verifyStored(changed);
}

namespace {

// Another program replaces a list file the moment after this run read it to
// its end: on another thread while the window is built, or at its load.
class ChangedRightAfterRead : public ReadCalls {
public:
    ChangedRightAfterRead(QString fileName, QByteArray otherBytes)
        : fileName(std::move(fileName)), otherBytes(std::move(otherBytes))
    {
        ReadCalls::setCurrent(this);
    }
    ~ChangedRightAfterRead() override { ReadCalls::setCurrent(nullptr); }
    Q_DISABLE_COPY_MOVE(ChangedRightAfterRead)

    ssize_t read(const QString &path, int fd, char *data, size_t size) override
    {
        const ssize_t got = ReadCalls::read(path, fd, data, size);
        if (got == 0 && QFileInfo(path).fileName() == fileName)
            put(path, otherBytes);
        return got;
    }

private:
    const QString fileName;
    const QByteArray otherBytes;
};

} // namespace

void SafeSavesTest::changeRightAfterTheReadIsKept_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<bool>("readAhead");
    QTest::addColumn<bool>("listChanged");

    for (int file = 0; file < 3; ++file)
        for (const bool readAhead : {false, true})
            for (const bool listChanged : {false, true})
                QTest::addRow("%s%s, list %s", qPrintable(stateFiles[file]), readAhead ? " read ahead" : "",
                              listChanged ? "changed" : "unchanged")
                    << file << readAhead << listChanged;
}

// The list shows what was read; the other program's bytes are never lost:
// they stay while the list is unchanged, and are backed up before a save.
void SafeSavesTest::changeRightAfterTheReadIsKept()
{
    QFETCH(int, file);
    QFETCH(bool, readAhead);
    QFETCH(bool, listChanged);

    const QString name = stateFiles[file];
    const Lists original = listsOf("", -1);
    run(original);
    EntryArray others;
    others.append("another program");
    const QByteArray otherBytes = file == 2 ? writeTextStore({}, others) : writeListFile(others);
    Lists thisRun = original;
    {
        StateFilesOnDisk steps;
        std::optional<ChangedRightAfterRead> changing(std::in_place, name, otherBytes);
        if (readAhead)
            startReadingAhead(steps);
        TMainForm form(steps);
        changing.reset();
        QCOMPARE(contents(path(name)), otherBytes);
        QCOMPARE(texts(form, listNames[file]), original.list[file]);
        if (listChanged) {
            thisRun.list[file] << "this run";
            setLists(form, thisRun);
        }
        form.show();
        QVERIFY(form.close());
    }

    if (listChanged) {
        QCOMPARE(contents(path(name + ".bak")), otherBytes);
        verifyStored(thisRun);
    } else {
        QCOMPARE(contents(path(name)), otherBytes);
        QVERIFY(!QFile::exists(path(name + ".bak")));
    }
}

// When a file cannot be read at close either, it cannot be kept, so it is not
// replaced; once the fault is gone, the close keeps it and saves.
void SafeSavesTest::fileThatCannotBeReadIsNotReplaced()
{
    run(listsOf("", -1));
    const QByteArray original = contents(path("list1.dat"));
    StateFilesOnDisk steps;
    const Lists changed = listsOf(" changed", -1);
    {
        FailingReadCalls failing("list1.dat", FailingReadCalls::Fault::IoErrorInTheMiddle);
        TMainForm form(steps);
        setLists(form, changed);
        form.show();
        dialogs->exceptions.clear();
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(dialogs->exceptions, QStringList{QStringLiteral("ﾌｧｲﾙ %1 を作成できません").arg(path("list1.dat"))});
        QCOMPARE(contents(path("list1.dat")), original);
        QVERIFY(!QFile::exists(path("list1.dat.bak")));

        ReadCalls::setCurrent(nullptr);
        QVERIFY(form.close());
    }
    QCOMPARE(contents(path("list1.dat.bak")), original);
    verifyStored(changed);
}

void SafeSavesTest::backupsKeepTheFileMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("private") << 0600;
    QTest::newRow("group") << 0640;
    QTest::newRow("everyone") << 0644;
}

void SafeSavesTest::backupsKeepTheFileMode()
{
    QFETCH(int, mode);
    run(listsOf("", -1));
    for (const QString &name : {QStringLiteral("list1.dat"), QStringLiteral("list3.dat")})
        QCOMPARE(::chmod(QFile::encodeName(path(name)).constData(), mode_t(mode)), 0);
    {
        StateFilesOnDisk steps;
        TMainForm form(steps);
        setLists(form, listsOf(" changed", -1));
        form.show();
        // Another program writes into the files; they keep their modes.
        put(path("list1.dat"), "another program\r\n");
        put(path("list3.dat"), "another program");
        QVERIFY(form.close());
    }
    const auto modeOf = [this](const QString &name) {
        struct stat info {};
        ::stat(QFile::encodeName(path(name)).constData(), &info);
        return int(info.st_mode & 07777);
    };
    for (const QString &name : {QStringLiteral("list1.dat"), QStringLiteral("list3.dat")}) {
        QCOMPARE(contents(path(name + ".bak")).left(15), QByteArray("another program"));
        QCOMPARE(modeOf(name + ".bak"), mode);
        QCOMPARE(modeOf(name), mode);
    }
}

namespace {

// Looks at the folder while a save writes its bytes.
class FolderWatchingSaveCalls : public SaveCalls {
public:
    explicit FolderWatchingSaveCalls(QString folder) : folder(std::move(folder)) { SaveCalls::setCurrent(this); }
    ~FolderWatchingSaveCalls() override { SaveCalls::setCurrent(nullptr); }

    ssize_t pwrite(const QString &target, int fd, const char *data, size_t size, off_t offset) override
    {
        seen << QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        return SaveCalls::pwrite(target, fd, data, size, offset);
    }

    QStringList seen;

private:
    QString folder;
};

} // namespace

// A save killed while it writes leaves nothing behind: the file being
// written has no name yet.
void SafeSavesTest::saveInProgressHasNoName()
{
    run(listsOf("", 0));
    StateFilesOnDisk steps;
    TMainForm form(steps);
    setLists(form, listsOf(" changed", 0));
    form.show();
    FolderWatchingSaveCalls watching(dir->path());
    QVERIFY(form.close());
    QVERIFY(!watching.seen.isEmpty());
    watching.seen.removeDuplicates();
    QStringList sorted = stateFiles;
    sorted.sort();
    QCOMPARE(watching.seen, sorted);
}

// What a save killed between naming its file and renaming it left is removed
// at the next start; nothing of the user's is, however alike.
void SafeSavesTest::leftoversOfKilledSavesAreRemoved()
{
    run(listsOf("", -1));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto make = [this](const QString &name, const QDateTime &modified) {
        put(path(name), "bytes");
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    const QStringList leftovers{".list1.dat.pokerotto-save-Ab12Cd", ".list3.dat.bak.pokerotto-save-zz99YY",
                                ".kimarune.ini.pokerotto-save-000000"};
    const QStringList usersFiles{"list1.dat.Ab12Cd", ".list1.dat.pokerotto-save-Ab12C", "notes.pokerotto-save-Ab12Cd",
                                 ".list1.dat.pokerotto-save-Ab12Cd.txt", ".list2.dat.pokerotto-save-Ab-2Cd"};
    for (const QString &name : leftovers + usersFiles)
        make(name, hourAgo);
    // A save of another copy that started after this one.
    make(".list2.dat.pokerotto-save-Newer1", QDateTime::currentDateTime().addSecs(3600));
    QVERIFY(QFile::link(path("list1.dat"), path(".list1.dat.pokerotto-save-Link01")));
    QVERIFY(QDir(dir->path()).mkdir(".list1.dat.pokerotto-save-Folder"));

    StateFilesOnDisk steps;
    TMainForm form(steps);
    QVERIFY(dialogs->exceptions.isEmpty());
    for (const QString &name : leftovers)
        QVERIFY2(!QFile::exists(path(name)), qPrintable(name));
    for (const QString &name : usersFiles + QStringList{".list2.dat.pokerotto-save-Newer1"})
        QVERIFY2(contents(path(name)) == "bytes", qPrintable(name));
    QVERIFY(QFileInfo(path(".list1.dat.pokerotto-save-Link01")).isSymLink());
    QVERIFY(QFileInfo(path(".list1.dat.pokerotto-save-Folder")).isDir());
    QVERIFY(QFile::exists(path("list1.dat")));
}

namespace {

class FailingFolderSync : public SaveCalls {
public:
    FailingFolderSync() { SaveCalls::setCurrent(this); }
    ~FailingFolderSync() override { SaveCalls::setCurrent(nullptr); }
    int fsyncFolder(const QString &, int) override
    {
        errno = EIO;
        return -1;
    }
};

} // namespace

// The renamed file is on disk only once its folder is synced: a sync that
// fails fails the save, and the next close saves again.
void SafeSavesTest::failedFolderSyncFailsTheSave()
{
    run(listsOf("", -1));
    const Lists changed = listsOf(" changed", -1);
    StateFilesOnDisk steps;
    TMainForm form(steps);
    setLists(form, changed);
    form.show();
    {
        FailingFolderSync failing;
        QVERIFY(!form.close());
    }
    QCOMPARE(dialogs->exceptions, QStringList{QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ")});
    QVERIFY(form.isVisible());
    QVERIFY(form.close());
    QCOMPARE(snapshot().keys(), QStringList({"kimarune.ini", "list1.dat", "list2.dat", "list3.dat"}));
    verifyStored(changed);
}

void SafeSavesTest::sessionEndSaveLeavesTheWindowAsItIs_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("normal") << Qt::WindowNoState;
    QTest::newRow("maximized") << Qt::WindowMaximized;
    QTest::newRow("minimized") << Qt::WindowMinimized;
}

// A session manager may ask for a checkpoint at any time while the user goes
// on working: the files get what a close would write, the window stays.
void SafeSavesTest::sessionEndSaveLeavesTheWindowAsItIs()
{
    QFETCH(Qt::WindowState, state);
    run(listsOf("", -1));
    const Lists changed = listsOf(" changed", -1);
    StateFilesOnDisk steps;
    TMainForm form(steps);
    setLists(form, changed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setGeometry(40, 50, 400, 300);
    QTRY_COMPARE(form.geometry(), QRect(40, 50, 400, 300));
    form.setWindowState(state);
    QTRY_COMPARE(form.windowState(), Qt::WindowStates(state));
    const QRect geometry = form.geometry();
    const QByteArray before = contents(path("kimarune.ini"));

    QVERIFY(form.saveAtSessionEnd());
    QCOMPARE(form.windowState(), Qt::WindowStates(state));
    QCOMPARE(form.geometry(), geometry);
    QVERIFY(form.isVisible());
    const QByteArray checkpoint = contents(path("kimarune.ini"));
    QVERIFY(checkpoint != before);
    verifyStored(changed);

    QVERIFY(form.close());
    QCOMPARE(contents(path("kimarune.ini")), checkpoint);
}

QTEST_MAIN(SafeSavesTest)
#include "tst_safesaves.moc"
