// SPDX-License-Identifier: MIT
#include "SingleWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// The socket's address; none for a path longer than an address holds.
std::optional<sockaddr_un> addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::copy(name.begin(), name.end(), address.sun_path);
    return address;
}

// A file descriptor closed at the end of its scope unless let go.
class OwnedFd {
public:
    explicit OwnedFd(int fd) : fd(fd) {}
    ~OwnedFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OwnedFd(const OwnedFd &) = delete;
    OwnedFd &operator=(const OwnedFd &) = delete;
    int get() const { return fd; }
    int release() { return std::exchange(fd, -1); }

private:
    int fd;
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

SingleWindow::~SingleWindow()
{
    const QList<int> connections = connectionNotifiers.keys();
    for (int connection : connections)
        closeConnection(connection);
    if (server >= 0) {
        delete serverNotifier;
        ::close(server);
        // The name goes with its server, so the next start finds it free.
        ::unlink(QFile::encodeName(socketPath).constData());
    }
}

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
    ::unlink(QFile::encodeName(socketPath).constData());
    return listen() ? Claim::Serving : Claim::Unchecked;
}

bool SingleWindow::listen()
{
    const std::optional<sockaddr_un> address = addressOf(socketPath);
    if (!address)
        return false;
    OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0 || ::bind(fd.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0)
        return false;
    if (::listen(fd.get(), SOMAXCONN) != 0) {
        ::unlink(address->sun_path);
        return false;
    }
    server = fd.release();
    return true;
}

bool SingleWindow::handOver() const
{
    const std::optional<sockaddr_un> address = addressOf(socketPath);
    if (!address)
        return false;
    const OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0)
        return false;
    // A server whose queue is full keeps a connect and a write waiting; not
    // for ever.
    const timeval timeout{handOverTimeoutMs / 1000, (handOverTimeoutMs % 1000) * 1000};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    int result;
    while ((result = ::connect(fd.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address)) != 0
           && errno == EINTR) {
    }
    if (result != 0)
        return false;
    // The running copy reads it once its window is built; a copy that ended
    // meanwhile must not end this one with SIGPIPE.
    qsizetype written = 0;
    while (written < showRequest.size()) {
        const ssize_t sent =
            ::send(fd.get(), showRequest.constData() + written, size_t(showRequest.size() - written), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            break;
        written += sent;
    }
    return true;
}

void SingleWindow::acceptRequests()
{
    if (server < 0 || serverNotifier)
        return;
    serverNotifier = new QSocketNotifier(server, QSocketNotifier::Read, this);
    connect(serverNotifier, &QSocketNotifier::activated, this, &SingleWindow::takeConnections);
    takeConnections();
}

void SingleWindow::takeConnections()
{
    for (;;) {
        const int connection = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        auto *notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        connectionNotifiers.insert(connection, notifier);
        connect(notifier, &QSocketNotifier::activated, this, [this, connection] { readRequests(connection); });
        readRequests(connection);
    }
}

void SingleWindow::readRequests(int connection)
{
    QByteArray &received = pending[connection];
    char buffer[256];
    bool ended = false;
    for (;;) {
        const ssize_t count = ::read(connection, buffer, sizeof buffer);
        if (count > 0) {
            received.append(buffer, count);
            // A request is one short line: more is no copy of this program.
            if (received.size() > 4 * showRequest.size())
                break;
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // Nothing more for now, or the other copy is done.
        ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    qsizetype lineEnd;
    while ((lineEnd = received.indexOf('\n')) >= 0) {
        const bool show = QByteArrayView(received).first(lineEnd + 1) == showRequest;
        received.remove(0, lineEnd + 1);
        if (show)
            emit showRequested();
    }
    if (ended || received.size() > showRequest.size())
        closeConnection(connection);
}

void SingleWindow::closeConnection(int connection)
{
    if (QSocketNotifier *notifier = connectionNotifiers.take(connection)) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    pending.remove(connection);
    ::close(connection);
}
