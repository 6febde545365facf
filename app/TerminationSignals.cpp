// SPDX-License-Identifier: MIT
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array terminating{SIGTERM, SIGHUP, SIGINT};

// The handler writes to the write end and the event loop reads the read end; each end is -1 while
// no pipe is open.
int signalPipe[2] = {-1, -1};
std::array<struct sigaction, terminating.size()> previousActions{};
// Set by the first signal. A second signal ends the process at once with 128 plus its number, for
// example 130 for SIGINT.
volatile sig_atomic_t signalled = 0;

void onTerminatingSignal(int number)
{
    if (signalled)
        ::_exit(128 + number);
    signalled = 1;
    // errno is saved and restored so the write cannot change it for the code the signal
    // interrupted.
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // The pipe is non-blocking, so a full pipe makes the handler's write fail instead of hanging.
    // If the pipe cannot be made, no handler is installed and notifier stays null.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onTerminatingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < terminating.size(); ++i) {
        ::sigaction(terminating[i], nullptr, &previousActions[i]);
        // Started with the signal ignored (nohup): it stays ignored.
        if (previousActions[i].sa_handler != SIG_IGN)
            ::sigaction(terminating[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    // The previous actions are restored only when the constructor got as far as installing
    // handlers.
    if (notifier)
        for (size_t i = 0; i < terminating.size(); ++i)
            ::sigaction(terminating[i], &previousActions[i], nullptr);
    delete notifier;
    for (int &fd : signalPipe)
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
    signalled = 0;
}

void TerminationSignals::readSignal()
{
    char byte = 0;
    if (::read(signalPipe[0], &byte, 1) == 1)
        emit received(byte);
}
