// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

// One window per data folder and user. The first copy started in a folder
// serves a local socket named after the folder; a later copy asks it to show
// its window and ends. What a socket cannot see (a folder shared with
// another machine) is left to the state files' two-writer rules. The socket
// is the system's own, watched by the event loop: Qt's local sockets would
// bring their network library into every start.
class SingleWindow : public QObject {
    Q_OBJECT
public:
    // The socket for the folder: in the user's runtime directory, named after
    // the user and a hash of the folder's canonical path. Empty where there is
    // no private directory for it.
    static QString socketPathFor(const QString &folder);

    enum class Claim {
        Serving,    // this copy owns the folder
        HandedOver, // a running copy was asked to show its window
        Unchecked,  // no socket could be served: run as if alone
    };

    explicit SingleWindow(QString socketPath, QObject *parent = nullptr);
    ~SingleWindow() override;

    Claim claim();
    // Requests are told from here on, those that came in before included.
    void acceptRequests();

signals:
    void showRequested();

private:
    bool handOver() const;
    bool listen();
    void takeConnections();
    void readRequests(int connection);
    void closeConnection(int connection);

    QString socketPath;
    int server = -1;
    QSocketNotifier *serverNotifier = nullptr;
    // What each connection sent that is not yet a whole line.
    QHash<int, QByteArray> pending;
    QHash<int, QSocketNotifier *> connectionNotifiers;
};
