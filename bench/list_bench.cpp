// SPDX-License-Identifier: MIT
// The list figures: loads and saves of the state files, and the list
// operations with every other entry selected, each on the real controls of a
// real main window, for lists of 10,000 and 100,000 entries; then a list with
// one very long entry.
//   list_bench [--entries=N,N...] [Google Benchmark options]
#include "Application.h"
#include "AppError.h"
#include "BenchEntries.h"
#include "Cp932.h"
#include "Dialogs.h"
#include "EntryListModel.h"
#include "StateFilesOnDisk.h"
#include "FontSubstitutes.h"
#include "TEntryListBox.h"
#include "TMainForm.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Answers the delete question with Yes, as the user who pressed the button
// would; every other box would mean the benchmark went wrong.
class YesDialogs : public Dialogs {
public:
    YesDialogs() { Dialogs::setCurrent(this); }
    ~YesDialogs() override { Dialogs::setCurrent(nullptr); }
    void exceptionBox(const QString &message) override { fail(message); }
    Answer confirm(const QString &, Answer) override { return Answer::Yes; }
    void notice(Notice, const QString &text) override { fail(text); }
    QByteArray inputText(const QString &, const QString &, const QByteArray &defaultText) override
    {
        return defaultText;
    }

    [[noreturn]] static void fail(const QString &message)
    {
        std::fprintf(stderr, "list_bench: %s\n", qPrintable(message));
        std::exit(1);
    }
};

// The main window as the program builds it, over state files of its own.
class BenchWindow {
public:
    explicit BenchWindow(qsizetype count)
    {
        if (!directory.isValid() || !writeBenchStateFiles(directory.path(), count))
            YesDialogs::fail(QStringLiteral("cannot write the list files"));
        // The window takes its data directory from the working directory.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(directory.path());
        form = std::make_unique<TMainForm>(stateFiles);
        QDir::setCurrent(previous);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            YesDialogs::fail(QStringLiteral("the main window did not show"));
    }

    void load(const QString &file) { run(form->creationSequence(), file); }
    void save(const QString &file) { run(form->closeSequence(), file); }

    void showPage(int index) { child<QTabWidget>("PageControl1")->setCurrentIndex(index); }
    TEntryListBox &list(const char *name) { return *child<TEntryListBox>(name); }
    void click(const char *button) { child<QPushButton>(button)->click(); }
    // What the key runs on the list, as its shortcut does.
    void press(const char *list, const QKeySequence &key)
    {
        for (QAction *action : child<TEntryListBox>(list)->actions())
            if (action->shortcuts().contains(key)) {
                action->trigger();
                return;
            }
        YesDialogs::fail(QStringLiteral("no action for %1").arg(key.toString()));
    }

    // Every other entry, neither the first nor the last, as the program's
    // own selection: committed, as the program leaves every selection it
    // makes (the one a move leaves for the next Alt+Up among them). Qt holds
    // a selection not yet committed apart, and commits it at the next
    // change; no gesture leaves more than its own range that way.
    static void selectEveryOther(TEntryListBox &list)
    {
        QItemSelection selection;
        const int rows = list.model()->rowCount();
        for (int row = 1; row < rows - 1; row += 2)
            selection.select(list.model()->index(row, 0), list.model()->index(row, 0));
        list.selectionModel()->clearSelection();
        list.selectionModel()->select(selection, QItemSelectionModel::Select);
        list.selectionModel()->select(QModelIndex(), QItemSelectionModel::Select);
    }

    // Lets the window catch up, repaints included: until nothing is left to
    // do, but never longer than a few rounds.
    static void settle()
    {
        for (int round = 0; round < 20; ++round) {
            QCoreApplication::sendPostedEvents();
            if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
                break;
        }
    }

private:
    template <typename Widget>
    Widget *child(const char *name)
    {
        Widget *widget = form->findChild<Widget *>(QLatin1String(name));
        if (!widget)
            YesDialogs::fail(QStringLiteral("no control %1").arg(QLatin1String(name)));
        return widget;
    }

    static void run(const std::vector<SequenceStep> &steps, const QString &file)
    {
        for (const SequenceStep &step : steps)
            if (step.name == file) {
                try {
                    step.run();
                } catch (const AppError &error) {
                    YesDialogs::fail(error.message());
                }
                return;
            }
        YesDialogs::fail(QStringLiteral("no step for %1").arg(file));
    }

    QTemporaryDir directory;
    StateFilesOnDisk stateFiles;
    std::unique_ptr<TMainForm> form;
};

// One window at a time: the operations of one size run together.
std::unique_ptr<BenchWindow> window;
qsizetype windowSize = -1;

BenchWindow &windowOf(qsizetype count)
{
    if (windowSize != count) {
        window.reset();
        window = std::make_unique<BenchWindow>(count);
        windowSize = count;
    }
    return *window;
}

using Clock = std::chrono::steady_clock;

// Times operation alone: prepare runs before it, untimed.
void timeEach(benchmark::State &state, const std::function<void()> &prepare, const std::function<void()> &operation)
{
    for (auto _ : state) {
        prepare();
        BenchWindow::settle();
        const Clock::time_point start = Clock::now();
        operation();
        BenchWindow::settle();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// What an operation may take at the larger size (100,000 entries); `below`
// asks for less than the figure, otherwise at most it.
struct Target {
    double milliseconds = 100;
    bool below = false;

    bool met(double figure) const { return below ? figure < milliseconds : figure <= milliseconds; }
    QString text() const
    {
        return QStringLiteral("%1 %2 ms").arg(below ? QStringLiteral("<") : QStringLiteral("≤")).arg(milliseconds);
    }
};

struct Operation {
    std::string label;
    std::function<void(benchmark::State &, BenchWindow &)> run;
    // None: the figure is shown for what it is.
    std::optional<Target> target = Target{};
};

const std::vector<Operation> &operations()
{
    static const QString list1 = QStringLiteral("list1.dat");
    static const QString list3 = QStringLiteral("list3.dat");
    auto nothing = [] {};
    // Each list operation starts again from the whole list, every other entry selected.
    auto listOperation = [](const char *button) {
        return [button](benchmark::State &state, BenchWindow &w) {
            w.showPage(0);
            timeEach(
                state, [&w] { w.load(list1); BenchWindow::selectEveryOther(w.list("ListBox1")); },
                [&w, button] { w.click(button); });
        };
    };
    // A load or save step of the creation and close sequences, on its own.
    auto fileStep = [nothing](void (BenchWindow::*step)(const QString &), const QString &file) {
        return [nothing, step, file](benchmark::State &state, BenchWindow &w) {
            timeEach(state, nothing, [&w, step, &file] { (w.*step)(file); });
        };
    };
    static const std::vector<Operation> all = {
        {"load list file (list1.dat)", fileStep(&BenchWindow::load, list1)},
        {"save list file (list1.dat)", fileStep(&BenchWindow::save, list1)},
        {"load short-text store (list3.dat)", fileStep(&BenchWindow::load, list3)},
        {"save short-text store (list3.dat)", fileStep(&BenchWindow::save, list3)},
        {"delete selected", listOperation("DelList1Btn")},
        // Alt+Up and Alt+Down are pressed again and again: they must keep up.
        {"move selected up", listOperation("UpList1Btn"), Target{50, true}},
        {"move selected down", listOperation("DownList1Btn"), Target{50, true}},
        {"copy selected (join for the clipboard)",
         [=](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             w.load(list1);
             BenchWindow::selectEveryOther(w.list("ListBox1"));
             timeEach(state, nothing, [&w] { w.click("CwList1Btn"); });
         }},
        {"drag selected to the top",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             TEntryListBox &listBox1 = w.list("ListBox1");
             timeEach(
                 state, [&w, &listBox1] { w.load(list1); BenchWindow::selectEveryOther(listBox1); },
                 // What a drop on the first entry raises.
                 [&listBox1] { emit listBox1.entriesDropped(0); });
         }},
        {"undo a delete of half the list",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             timeEach(
                 state,
                 [&w] {
                     w.load(list1);
                     BenchWindow::selectEveryOther(w.list("ListBox1"));
                     w.click("DelList1Btn");
                 },
                 [&w] { w.press("ListBox1", QKeySequence::Undo); });
         }},
        {"paste 10,000 lines",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             QStringList lines;
             const EntryArray faces = benchEmoticons(10'000);
             for (qsizetype i = 0; i < faces.size(); ++i)
                 lines << Cp932::decode(faces.at(i));
             const QString text = lines.join(QLatin1Char('\n'));
             timeEach(
                 state, [&w, &text] { w.load(list1); QGuiApplication::clipboard()->setText(text); },
                 [&w] { w.press("ListBox1", QKeySequence::Paste); });
         }},
        // Find as you type: the first key folds every entry once; the next
        // look only among those found.
        {"filter: first key, (",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             TEntryListBox &listBox1 = w.list("ListBox1");
             timeEach(
                 state,
                 [&w, &listBox1] {
                     listBox1.closeFilter();
                     w.load(list1);
                     // The user comes into the list, then types.
                     listBox1.clearFocus();
                     listBox1.setFocus();
                 },
                 [&listBox1] { QTest::keyClick(&listBox1, '('); });
         },
         Target{16}},
        {"filter: next key, ω",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             TEntryListBox &listBox1 = w.list("ListBox1");
             timeEach(
                 state,
                 [&w, &listBox1] {
                     listBox1.closeFilter();
                     w.load(list1);
                     listBox1.openFilter(QStringLiteral("("));
                 },
                 [&listBox1] { listBox1.openFilter(QStringLiteral("ω")); });
         },
         Target{16}},
        {"filter: Esc, every entry again",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             TEntryListBox &listBox1 = w.list("ListBox1");
             timeEach(
                 state, [&w, &listBox1] { w.load(list1); listBox1.openFilter(QStringLiteral("(")); },
                 [&listBox1] { listBox1.closeFilter(); });
         },
         Target{16}},
        {"ShowSelectedTexts",
         [=](benchmark::State &state, BenchWindow &w) {
             w.showPage(2);
             w.load(list3);
             TEntryListBox &listBox3 = w.list("ListBox3");
             BenchWindow::selectEveryOther(listBox3);
             // What a click on the list raises.
             timeEach(state, nothing, [&listBox3] { emit listBox3.userSelectionChanged(); });
         }},
    };
    return all;
}

// About `bytes` bytes of code page 932 on one line, ASCII and double-byte mixed.
QString longLine(qsizetype bytes)
{
    const QString face = QStringLiteral("(^_^)ﾉ☆ヽ(´ー｀)"); // 17 bytes
    return face.repeated(bytes / 17);
}

// One entry far longer than a row: its figures do not grow with the list,
// so they have a table of their own.
const std::vector<Operation> &longEntryOperations()
{
    static const std::vector<Operation> all = {
        {"paint ListBox1 with a 5 MB entry in view",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             w.load(QStringLiteral("list1.dat"));
             TEntryListBox &listBox1 = w.list("ListBox1");
             auto &model = static_cast<EntryListModel &>(*listBox1.model());
             EntryArray entries = model.entries();
             EntryArray withLongEntry;
             withLongEntry.append(Cp932::encode(longLine(5'000'000)).bytes);
             for (qsizetype i = 0; i < entries.size(); ++i)
                 withLongEntry.append(entries.at(i));
             model.setEntries(std::move(withLongEntry));
             listBox1.scrollToTop();
             timeEach(state, [] {}, [&listBox1] { listBox1.viewport()->repaint(); });
         },
         // A frame at 60 Hz.
         Target{16}},
        {"paste a 10 MB line (Ctrl+V)",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             const QString line = longLine(10'000'000);
             timeEach(
                 state, [&w, &line] { w.load(QStringLiteral("list1.dat")); QGuiApplication::clipboard()->setText(line); },
                 [&w] { w.press("ListBox1", QKeySequence::Paste); });
         },
         std::nullopt},
        {"redo that paste (Ctrl+Y)",
         [](benchmark::State &state, BenchWindow &w) {
             w.showPage(0);
             const QString line = longLine(10'000'000);
             timeEach(
                 state,
                 [&w, &line] {
                     w.load(QStringLiteral("list1.dat"));
                     QGuiApplication::clipboard()->setText(line);
                     w.press("ListBox1", QKeySequence::Paste);
                     w.press("ListBox1", QKeySequence::Undo);
                 },
                 [&w] { w.press("ListBox1", QKeySequence(Qt::CTRL | Qt::Key_Y)); });
         },
         std::nullopt},
    };
    return all;
}

// Prints the machine, then keeps the median of each operation and size for
// the table.
class MedianCollector : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> millisecondsByName;

    bool ReportContext(const Context &context) override
    {
        const benchmark::CPUInfo &cpu = context.cpu_info;
        std::printf("%d processors at %.0f MHz", cpu.num_cpus, cpu.cycles_per_second / 1e6);
        if (!cpu.load_avg.empty())
            std::printf(", load average %.2f", cpu.load_avg.front());
        std::printf("\n");
        return true;
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                millisecondsByName[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

std::string nameOf(const Operation &operation, qsizetype count)
{
    return operation.label + "/" + std::to_string(count);
}

std::vector<qsizetype> parseSizes(int &argc, char **argv)
{
    std::vector<qsizetype> sizes = {10'000, 100'000};
    const std::string option = "--entries=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(option, 0) != 0)
            continue;
        sizes.clear();
        for (const QByteArray &size : QByteArray::fromStdString(argument.substr(option.size())).split(','))
            sizes.push_back(size.toLongLong());
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        break;
    }
    return sizes;
}

QString figure(double milliseconds)
{
    return QStringLiteral("%1 ms").arg(milliseconds, 0, 'f', milliseconds < 10 ? 2 : 1);
}

void printTable(const std::vector<qsizetype> &sizes, const MedianCollector &medians)
{
    constexpr double targetGrowth = 15;
    // The targets speak of these two sizes only: other sizes show them, but
    // are not held to them.
    const bool targetSizes = sizes == std::vector<qsizetype>{10'000, 100'000};
    QString header = QStringLiteral("%1").arg(QStringLiteral("operation (entries)"), -40);
    for (qsizetype size : sizes)
        header += QStringLiteral("%1").arg(QLocale(QLocale::English).toString(size), 12);
    if (sizes.size() == 2)
        header += QStringLiteral("%1").arg(QStringLiteral("growth"), 9);
    header += QStringLiteral("   target at 100,000");
    std::printf("\n%s\n", qPrintable(header));
    for (const Operation &operation : operations()) {
        QString line = QStringLiteral("%1").arg(QString::fromStdString(operation.label), -40);
        std::vector<double> times;
        for (qsizetype size : sizes) {
            const auto median = medians.millisecondsByName.find(nameOf(operation, size));
            if (median == medians.millisecondsByName.end())
                break;
            times.push_back(median->second);
            line += QStringLiteral("%1").arg(figure(times.back()), 12);
        }
        // Left out by --benchmark_filter.
        if (times.size() != sizes.size())
            continue;
        QStringList targets;
        QStringList missed;
        if (operation.target) {
            targets << operation.target->text();
            if (targetSizes && !operation.target->met(times.back()))
                missed << QStringLiteral("slower");
        }
        if (sizes.size() == 2) {
            const double growth = times[1] / times[0];
            line += QStringLiteral("%1x").arg(growth, 8, 'f', 1);
            targets << QStringLiteral("growth ≤ %1x").arg(targetGrowth);
            if (targetSizes && growth > targetGrowth)
                missed << QStringLiteral("grows more");
        }
        line += QStringLiteral("   %1").arg(targets.join(QStringLiteral(", ")));
        if (!missed.isEmpty())
            line += QStringLiteral("  (missed: %1)").arg(missed.join(QStringLiteral(", ")));
        std::printf("%s\n", qPrintable(line));
    }
    std::printf("medians of 5 runs of 3\n");
}

void printLongEntryTable(qsizetype size, const MedianCollector &medians)
{
    std::printf("\nOne long entry at the top of a list of %s entries\n",
                qPrintable(QLocale(QLocale::English).toString(size)));
    for (const Operation &operation : longEntryOperations()) {
        const auto median = medians.millisecondsByName.find(operation.label);
        if (median == medians.millisecondsByName.end())
            continue;
        QString line = QStringLiteral("%1%2").arg(QString::fromStdString(operation.label), -44).arg(figure(median->second), 12);
        if (operation.target) {
            line += QStringLiteral("   target %1").arg(operation.target->text());
            if (!operation.target->met(median->second))
                line += QStringLiteral("  (missed)");
        }
        std::printf("%s\n", qPrintable(line));
    }
    std::printf("medians of 5 runs of 3\n");
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<qsizetype> sizes = parseSizes(argc, argv);
    Application app(argc, argv);
    installJapaneseFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    YesDialogs dialogs;

    const auto add = [](const std::string &name, const Operation &operation, qsizetype size) {
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&operation, size](benchmark::State &state) {
                                         operation.run(state, windowOf(size));
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    for (qsizetype size : sizes)
        for (const Operation &operation : operations())
            add(nameOf(operation, size), operation, size);
    for (const Operation &operation : longEntryOperations())
        add(operation.label, operation, sizes.front());

    QStringList sizeNames;
    for (qsizetype size : sizes)
        sizeNames << QLocale(QLocale::English).toString(size);
    const QString sizesText = sizeNames.join(QStringLiteral(" and "));
    std::printf("List operations on the real main window, %s entries of about 20 bytes\n", qPrintable(sizesText));
    std::fflush(stdout);
    MedianCollector medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    window.reset();
    printTable(sizes, medians);
    printLongEntryTable(sizes.front(), medians);
    benchmark::Shutdown();
    return 0;
}
