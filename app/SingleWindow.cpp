// SPDX-License-Identifier: MIT
#include "SingleWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int handOverTimeoutMs = 2000;
const QByteArray showRequest = QByteArrayLiteral("show\n");

// $XDG_RUNTIME_DIR, or else a directory of the user's own in the temporary
// directory, accepted only when nobody else can reach into it.
QString runtimeDirectory()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty())
        return xdg;
    const QString own = QDir::tempPath() + QStringLiteral("/pokerotto-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(own);
    ::mkdir(path.constData(), 0700);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0)
        return {};
    return own;
}

// Held while a copy looks for a server and, finding none, becomes it. The
// kernel lets go of it when its holder dies, so it is never stale; the file
// stays, since removing it would race the next holder.
class NameLock {
public:
    explicit NameLock(const QString &path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {
        int result = -1;
        while (fd >= 0 && (result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        locked = result == 0;
    }
    ~NameLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    NameLock(const NameLock &) = delete;
    NameLock &operator=(const NameLock &) = delete;
    bool held() const { return locked; }

private:
    int fd;
    bool locked = false;
};

QString canonicalFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

} // namespace

QString SingleWindow::socketPathFor(const QString &folder)
{
    const QString directory = runtimeDirectory();
    if (directory.isEmpty())
        return {};
    const QByteArray hash =
        QCryptographicHash::hash(canonicalFolder(folder).toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return directory + QStringLiteral("/pokerotto-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

SingleWindow::SingleWindow(QString socketPath, QObject *parent) : QObject(parent), socketPath(std::move(socketPath))
{
}

SingleWindow::~SingleWindow() = default;

SingleWindow::Claim SingleWindow::claim()
{
    if (socketPath.isEmpty())
        return Claim::Unchecked;
    if (handOver())
        return Claim::HandedOver;
    // Only one copy at a time may find the name unserved and take it over;
    // the next one to get the lock finds it served.
    const NameLock lock(socketPath + QStringLiteral(".lock"));
    if (!lock.held())
        return Claim::Unchecked;
    if (handOver())
        return Claim::HandedOver;
    // Left by a copy that was killed.
    QLocalServer::removeServer(socketPath);
    auto *listening = new QLocalServer(this);
    if (!listening->listen(socketPath)) {
        delete listening;
        return Claim::Unchecked;
    }
    server = listening;
    return Claim::Serving;
}

bool SingleWindow::handOver() const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(handOverTimeoutMs))
        return false;
    // The running copy reads it once its window is built.
    socket.write(showRequest);
    socket.waitForBytesWritten(handOverTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

void SingleWindow::acceptRequests()
{
    if (!server)
        return;
    connect(server, &QLocalServer::newConnection, this, &SingleWindow::takeConnections);
    takeConnections();
}

void SingleWindow::takeConnections()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(*socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readRequests(*socket);
    }
}

void SingleWindow::readRequests(QLocalSocket &socket)
{
    while (socket.canReadLine())
        if (socket.readLine() == showRequest)
            emit showRequested();
}
