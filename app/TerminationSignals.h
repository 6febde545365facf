// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout without a session manager, a closed
// terminal, Ctrl+C) handed to the event loop as received(), so that the
// program can save before it ends. The handler itself only writes a byte to
// a pipe; a second signal, arriving while the first is dealt with, ends the
// program at once. A signal that the program was started with ignored (as
// nohup does) stays ignored.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    Q_DISABLE_COPY_MOVE(TerminationSignals)

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};
