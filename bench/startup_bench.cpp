// SPDX-License-Identifier: MIT
// Times programs from process start until their main window is mapped,
// watching the X server from outside: the programs keep no benchmark code.
//
//   startup_bench startup DIRECTORY RUNS TITLE PROGRAM BARE_TITLE BARE_PROGRAM
//     runs both programs in turn in DIRECTORY and prints their medians and
//     the ratio of the first to the second
//   startup_bench memory DIRECTORY TITLE PROGRAM [--no-target]
//     prints the program's peak resident memory once its window is up and it
//     has gone idle, beside the target unless told not to (the bare window)
//
// The main window is the first normal top-level window of the started
// process that is mapped with the given title.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Unwinds to main, so that a started program is stopped on the way.
[[noreturn]] void fail(const std::string &message)
{
    throw std::runtime_error(message);
}

// Windows come and go while the watch looks at them.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

class WindowWatch {
public:
    WindowWatch() : display(XOpenDisplay(nullptr))
    {
        if (!display)
            fail("no X server: DISPLAY is not set or does not answer");
        XSetErrorHandler(ignoreXErrors);
        root = DefaultRootWindow(display);
        netWmPid = XInternAtom(display, "_NET_WM_PID", False);
        netWmName = XInternAtom(display, "_NET_WM_NAME", False);
        netWmWindowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        normalType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
        utf8String = XInternAtom(display, "UTF8_STRING", False);
        // New top-level windows are reported here; each is then watched itself,
        // since a window manager maps it inside its frame.
        XSelectInput(display, root, SubstructureNotifyMask);
        XSync(display, False);
    }
    ~WindowWatch() { XCloseDisplay(display); }

    // Waits until process pid maps its main window; returns when that was seen.
    Clock::time_point waitForMainWindow(pid_t pid, const std::string &title)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
        for (;;) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                Window mapped = None;
                if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                    const Window window = event.xcreatewindow.window;
                    XSelectInput(display, window, StructureNotifyMask);
                    XWindowAttributes attributes;
                    // Mapped before the watch began to look at it.
                    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state != IsUnmapped)
                        mapped = window;
                } else if (event.type == MapNotify) {
                    mapped = event.xmap.window;
                }
                if (mapped != None && isMainWindow(mapped, pid, title))
                    return Clock::now();
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                fail("the program ended before its main window was mapped");
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                fail("no main window titled \"" + title + "\" within a minute");
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(std::min<long long>(left, 100)));
        }
    }

private:
    bool isMainWindow(Window window, pid_t pid, const std::string &title)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.override_redirect)
            return false;
        const std::optional<std::vector<unsigned char>> windowPid = property(window, netWmPid, XA_CARDINAL);
        if (!windowPid || windowPid->size() < sizeof(long) || *reinterpret_cast<const long *>(windowPid->data()) != pid)
            return false;
        const std::optional<std::vector<unsigned char>> name = property(window, netWmName, utf8String);
        const std::string windowTitle = name ? std::string(name->begin(), name->end()) : std::string();
        // A box before the main window means the start failed: the figure
        // would time the box.
        const std::optional<std::vector<unsigned char>> type = property(window, netWmWindowType, XA_ATOM);
        if (type && type->size() >= sizeof(Atom) && *reinterpret_cast<const Atom *>(type->data()) != normalType)
            fail("the program showed a box titled \"" + windowTitle + "\" before its main window");
        return windowTitle == title;
    }

    // The property's items as Xlib hands them over (32-bit items as longs).
    std::optional<std::vector<unsigned char>> property(Window window, Atom name, Atom type)
    {
        Atom actualType = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format, &items, &after, &data)
                != Success
            || actualType != type || !data) {
            if (data)
                XFree(data);
            return std::nullopt;
        }
        const size_t itemSize = format == 32 ? sizeof(long) : static_cast<size_t>(format / 8);
        std::vector<unsigned char> bytes(data, data + items * itemSize);
        XFree(data);
        return bytes;
    }

    Display *display;
    Window root;
    Atom netWmPid, netWmName, netWmWindowType, normalType, utf8String;
};

// A program started in a directory of its own; stopped when it goes out of
// scope, whatever happened.
class Started {
public:
    Started(const std::string &directory, const std::string &program) : pid(fork())
    {
        if (pid < 0)
            fail("cannot start a process");
        if (pid == 0) {
            if (chdir(directory.c_str()) == 0)
                execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
            std::perror(program.c_str());
            _exit(127);
        }
    }
    ~Started()
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    Started(const Started &) = delete;
    Started &operator=(const Started &) = delete;

    const pid_t pid;
};

double startupMilliseconds(WindowWatch &watch, const std::string &directory, const std::string &program,
                           const std::string &title)
{
    const Clock::time_point start = Clock::now();
    const Started started(directory, program);
    const Clock::time_point mapped = watch.waitForMainWindow(started.pid, title);
    return std::chrono::duration<double, std::milli>(mapped - start).count();
}

std::string nameOf(const std::string &program)
{
    return program.substr(program.rfind('/') + 1);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may itself hold spaces.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            utime = std::stol(field);
        if (index == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

long peakKibibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    fail("no VmHWM for the program");
}

// The start-up beside the bare window, and the peak memory.
constexpr double targetRatio = 1.3;
constexpr double targetMebibytes = 100;

int startup(const std::string &directory, int runs, const std::string &title, const std::string &program,
            const std::string &bareTitle, const std::string &bareProgram)
{
    WindowWatch watch;
    // The first start of each fills the caches; it is not counted.
    startupMilliseconds(watch, directory, program, title);
    startupMilliseconds(watch, directory, bareProgram, bareTitle);
    std::vector<double> programTimes, bareTimes;
    for (int run = 0; run < runs; ++run) {
        programTimes.push_back(startupMilliseconds(watch, directory, program, title));
        bareTimes.push_back(startupMilliseconds(watch, directory, bareProgram, bareTitle));
    }
    const double programMedian = median(programTimes);
    const double bareMedian = median(bareTimes);
    const double ratio = programMedian / bareMedian;
    std::printf("%-16s%9.1f ms vs %s %.1f ms   ratio %.2f   (target ≤ %.2f)%s\n", nameOf(program).c_str(),
                programMedian, nameOf(bareProgram).c_str(), bareMedian, ratio, targetRatio,
                ratio > targetRatio ? "  (missed)" : "");
    std::printf("medians of %d runs each, taken in turn\n", runs);
    return 0;
}

int memory(const std::string &directory, const std::string &title, const std::string &program, bool withTarget)
{
    WindowWatch watch;
    const Started started(directory, program);
    watch.waitForMainWindow(started.pid, title);
    // Idle: no processor time used for a while (ten seconds at most).
    long ticks = cpuTicks(started.pid);
    for (int quiet = 0, polls = 0; quiet < 3 && polls < 50; ++polls) {
        std::this_thread::sleep_for(milliseconds(200));
        const long now = cpuTicks(started.pid);
        quiet = now == ticks ? quiet + 1 : 0;
        ticks = now;
    }
    const double peak = peakKibibytes(started.pid) / 1024.0;
    std::printf("%-40s%9.1f MiB", nameOf(program).c_str(), peak);
    if (withTarget)
        std::printf("   target ≤ %.0f MiB%s", targetMebibytes, peak > targetMebibytes ? "  (missed)" : "");
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 7 && arguments[0] == "startup")
            return startup(arguments[1], std::max(1, std::atoi(arguments[2].c_str())), arguments[3], arguments[4],
                           arguments[5], arguments[6]);
        if (arguments.size() == 4 && arguments[0] == "memory")
            return memory(arguments[1], arguments[2], arguments[3], true);
        if (arguments.size() == 5 && arguments[0] == "memory" && arguments[4] == "--no-target")
            return memory(arguments[1], arguments[2], arguments[3], false);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    std::fputs("usage: startup_bench startup DIRECTORY RUNS TITLE PROGRAM BARE_TITLE BARE_PROGRAM\n"
               "       startup_bench memory DIRECTORY TITLE PROGRAM [--no-target]\n",
               stderr);
    return 2;
}
