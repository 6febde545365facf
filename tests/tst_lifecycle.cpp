// SPDX-License-Identifier: MIT
#include "AppError.h"
#include "DisplayChoice.h"
#include "EntryListModel.h"
#include "FakeDialogs.h"
#include "Sequence.h"
#include "TerminationSignals.h"
#include "StateFiles.h"
#include "TMainForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Records every step it is asked to run and fails the ones it is told to.
class RecordingSteps : public StateFiles {
public:
    // Each call a step was asked to run, in order, as the verb and the bare file name, such as
    // "load list1.dat"; tests clear it between phases so that only the later calls count.
    QStringList calls;
    // Calls to fail, written the same way as the entries of calls; a call listed here is still
    // recorded before it throws.
    QStringList failing;

    // Records the load and hands back empty content, so creation goes on with nothing read.
    ListFileContent loadListFile(const QString &path) override
    {
        step(QStringLiteral("load"), path);
        return {};
    }
    void saveListFile(const QString &path, const EntryArray &) override { step(QStringLiteral("save"), path); }
    void loadTextStore(const QString &path, const StoreNames &, TextStoreSink &) override
    {
        step(QStringLiteral("load"), path);
    }
    void saveTextStore(const QString &path, const TextStoreContent &, const EntryArray &) override
    {
        step(QStringLiteral("save"), path);
    }
    std::optional<Placement> loadPlacement(const QString &path) override
    {
        step(QStringLiteral("load"), path);
        return std::nullopt;
    }
    void savePlacement(const QString &path, const std::function<Placement()> &) override
    {
        step(QStringLiteral("save"), path);
    }
    // Not passed through step, so it never shows in calls and can never be made to fail.
    void removeLeftovers(const QString &) override {}

private:
    // Only the file name goes into the key, so the expected lists hold whatever directory init()
    // chose; the thrown message keeps the full path, which failedCreationStepSkipsTheRest looks
    // for in the reported text.
    void step(const QString &verb, const QString &path)
    {
        const QString call = verb + QLatin1Char(' ') + QFileInfo(path).fileName();
        calls << call;
        if (failing.contains(call))
            throw AppError(AppError::Kind::FOpen, QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(path));
    }
};

// The order creation is expected to run its loads: the three list files, then kimarune.ini.
const QStringList allLoads{"load list1.dat", "load list2.dat", "load list3.dat", "load kimarune.ini"};
// The same files in the same order, as closing is expected to save them.
const QStringList allSaves{"save list1.dat", "save list2.dat", "save list3.dat", "save kimarune.ini"};

// The calendar page, built when it is first shown, sets its selectors from
// the grid: today's month and year, never blank.
void calendarShowsToday(TMainForm &form)
{
    // No month selector exists before the page is shown, which proves the page is built lazily.
    QVERIFY(!form.findChild<QComboBox *>("MonthList"));
    form.findChild<QTabWidget *>("PageControl1")->setCurrentIndex(4);
    // The selector is zero-based while QDate months start at 1: in March month() gives 3 and the
    // index must be 2.
    QCOMPARE(form.findChild<QComboBox *>("MonthList")->currentIndex(), QDate::currentDate().month() - 1);
    QCOMPARE(form.findChild<QSpinBox *>("YearUpDown")->value(), QDate::currentDate().year());
}

} // namespace

// Lets DisplayChoice be a QTest data column in displayAskedFor_data.
Q_DECLARE_METATYPE(DisplayChoice)

class LifeCycleTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sequenceStopsAtFirstFailure_data();
    void sequenceStopsAtFirstFailure();
    void creationRunsInOrderWithPaths();
    void failedCreationStepSkipsTheRest_data();
    void failedCreationStepSkipsTheRest();
    void failedCloseKeepsWindowOpenAndRetriesFromFirstStep();
    void terminatingSignalReachesTheEventLoop_data();
    void terminatingSignalReachesTheEventLoop();
    void ignoredSignalStaysIgnored();
    void displayAskedFor_data();
    void displayAskedFor();

private:
    // One temporary directory for the whole test object; init() makes it the current directory so
    // the form's files and paths land in it.
    QTemporaryDir dir;
    QString previousDir;
};

void LifeCycleTest::init()
{
    // Saved so that cleanup() can put the runner back where it started.
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
}

void LifeCycleTest::cleanup()
{
    QDir::setCurrent(previousDir);
}

void LifeCycleTest::sequenceStopsAtFirstFailure_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<QString>("ran");
    QTest::addColumn<bool>("completed");
    // -1 matches no index i, so all four steps run and the sequence completes.
    QTest::newRow("none fails") << -1 << "abcd" << true;
    QTest::newRow("first fails") << 0 << "a" << false;
    QTest::newRow("middle fails") << 1 << "ab" << false;
    // The last step still runs, so the trace is complete, yet the sequence reports failure.
    QTest::newRow("last fails") << 3 << "abcd" << false;
}

void LifeCycleTest::sequenceStopsAtFirstFailure()
{
    QFETCH(int, failing);
    QFETCH(QString, ran);
    QFETCH(bool, completed);

    QString trace;
    std::vector<SequenceStep> steps;
    for (int i = 0; i < 4; ++i) {
        const QChar name(u'a' + i);
        steps.push_back({name,
                         [&trace, name, i, failing] {
                             trace += name;
                             if (i == failing)
                                 throw AppError(AppError::Kind::Other, QStringLiteral("step %1").arg(name));
                         }});
    }
    QStringList reports;
    // runSequence returns whether every step ran without throwing, and passes a failing step's
    // AppError message to the callback.
    QCOMPARE(runSequence(steps, [&](const QString &message) { reports << message; }), completed);
    QCOMPARE(trace, ran);
    // Example: with failing 1 the trace is "ab" and the single report is "step b".
    QCOMPARE(reports, completed ? QStringList() : QStringList{QStringLiteral("step %1").arg(QChar(u'a' + failing))});
}

void LifeCycleTest::creationRunsInOrderWithPaths()
{
    FakeDialogs dialogs;
    RecordingSteps steps;
    TMainForm form(steps);

    QCOMPARE(steps.calls, allLoads);
    // baseDir follows the current directory that init() set.
    QCOMPARE(form.baseDir(), QDir::currentPath());
    // The fake dialogs collect every reported exception; a clean start reports none.
    QVERIFY(dialogs.exceptions.isEmpty());
    calendarShowsToday(form);
}

void LifeCycleTest::failedCreationStepSkipsTheRest_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("ran");
    QTest::newRow("list1") << "load list1.dat" << QStringList{"load list1.dat"};
    QTest::newRow("list2") << "load list2.dat" << QStringList{"load list1.dat", "load list2.dat"};
    QTest::newRow("store") << "load list3.dat" << allLoads.mid(0, 3);
    // kimarune.ini is the last load, so every load ran and still exactly one exception is
    // reported.
    QTest::newRow("placement") << "load kimarune.ini" << allLoads;
}

void LifeCycleTest::failedCreationStepSkipsTheRest()
{
    QFETCH(QString, failing);
    QFETCH(QStringList, ran);

    FakeDialogs dialogs;
    RecordingSteps steps;
    steps.failing << failing;
    TMainForm form(steps);

    QCOMPARE(steps.calls, ran);
    QCOMPARE(dialogs.exceptions.size(), 1);
    // The full path carries the temporary directory, so the report names the real file.
    QVERIFY(dialogs.exceptions.first().contains(QDir::currentPath()));
    // The calendar reads no file: a failed start leaves it as any other.
    calendarShowsToday(form);
}

void LifeCycleTest::failedCloseKeepsWindowOpenAndRetriesFromFirstStep()
{
    FakeDialogs dialogs;
    RecordingSteps steps;
    TMainForm form(steps);
    form.show();
    // Showing the window and waiting lets close() run through a real close event; the loads are
    // then cleared so only the saves count.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    steps.calls.clear();

    steps.failing << QStringLiteral("save list2.dat");
    // A failing save makes close() return false; the saves stop after list2.dat and the window
    // stays visible.
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QCOMPARE(steps.calls, allSaves.mid(0, 2));
    QCOMPARE(dialogs.exceptions.size(), 1);

    steps.calls.clear();
    steps.failing.clear();
    // The retry begins again at list1.dat rather than at the step that failed.
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(steps.calls, allSaves);
    // Still a single exception: the successful close reports nothing new.
    QCOMPARE(dialogs.exceptions.size(), 1);
}

void LifeCycleTest::terminatingSignalReachesTheEventLoop_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The handler does nothing but pass the signal on; the program deals with it
// from its event loop, where saving is safe.
void LifeCycleTest::terminatingSignalReachesTheEventLoop()
{
    QFETCH(int, number);
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);
    // raise returns 0 once the handler has run; nothing is emitted at that point, which shows
    // delivery waits for the event loop, and QTRY then spins it until the signal arrives.
    QCOMPARE(std::raise(number), 0);
    QVERIFY(received.isEmpty());
    QTRY_COMPARE(received.size(), 1);
    // The emitted argument is the signal number that was raised.
    QCOMPARE(received.first().first().toInt(), number);
}

void LifeCycleTest::ignoredSignalStaysIgnored()
{
    // Ignored before TerminationSignals is built; the test expects it to leave that disposition
    // alone.
    std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        QCOMPARE(std::raise(SIGHUP), 0);
        // Gives the event loop 50 ms to deliver anything that might have been queued.
        QTest::qWait(50);
        QVERIFY(received.isEmpty());
    }
    // Restores the default so that later tests see SIGHUP as usual.
    std::signal(SIGHUP, SIG_DFL);
}

void LifeCycleTest::displayAskedFor_data()
{
    QTest::addColumn<DisplayChoice>("choice");
    QTest::addColumn<QByteArray>("askedFor");
    QTest::addColumn<bool>("missing");
    const QByteArray none;
    // With the second field set and the first and fourth left empty, "xcb;wayland" is asked for;
    // with only the third set, as in the next rows, nothing is asked for.
    QTest::newRow("X11 session") << DisplayChoice{"", ":0", ""} << QByteArray("xcb;wayland") << false;
    QTest::newRow("Wayland session with XWayland")
        << DisplayChoice{"", ":0", "wayland-0"} << QByteArray("xcb;wayland") << false;
    QTest::newRow("Wayland only") << DisplayChoice{"", "", "wayland-0"} << none << false;
    QTest::newRow("the user's platform") << DisplayChoice{"wayland", ":0", "wayland-0"} << none << false;
    QTest::newRow("the user's platform, no display") << DisplayChoice{"offscreen", "", ""} << none << false;
    QTest::newRow("the user's -platform") << DisplayChoice{"", ":0", "", true} << none << false;
    // Every field empty and no platform given: nothing is asked for and a missing-display message
    // is produced.
    QTest::newRow("no display") << DisplayChoice{"", "", ""} << none << true;
}

void LifeCycleTest::displayAskedFor()
{
    QFETCH(DisplayChoice, choice);
    QFETCH(QByteArray, askedFor);
    QFETCH(bool, missing);
    // value_or turns "ask for nothing" into an empty array so that it compares equal to the rows'
    // none.
    QCOMPARE(choice.platformToAskFor().value_or(QByteArray()), askedFor);
    QCOMPARE(choice.missingDisplay().has_value(), missing);
    if (missing) {
        QVERIFY(choice.missingDisplay()->contains("DISPLAY"));
        QVERIFY(choice.missingDisplay()->contains("WAYLAND_DISPLAY"));
    }
}

QTEST_MAIN(LifeCycleTest)
#include "tst_lifecycle.moc"
