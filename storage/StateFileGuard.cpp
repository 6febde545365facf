// SPDX-License-Identifier: MIT
#include "StateFileGuard.h"

#include "StateFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock on the folder of the state files: saves by this program or another
// copy of it take turns, each reads, compares and replaces a file before the
// next looks at it. A copy that hangs holding the lock is waited for two
// seconds, then the save goes ahead alone rather than never.
class FolderLock {
public:
    explicit FolderLock(const QString &file)
        : fd(::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        const QDeadlineTimer patience(2000);
        while (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && !patience.hasExpired())
            QThread::msleep(10);
    }
    ~FolderLock()
    {
        if (fd >= 0)
            ::close(fd); // and with it the lock
    }
    Q_DISABLE_COPY_MOVE(FolderLock)

private:
    int fd;
};

} // namespace

void StateFileGuard::noteRead(const QString &path, Fingerprint bytes)
{
    files.insert(path, {false, fingerprint(EntryArray()), bytes});
}

void StateFileGuard::noteLoaded(const QString &path, bool complete, const EntryArray &entries)
{
    FileState &file = files[path];
    file.complete = complete;
    file.loaded = fingerprint(entries);
}

void StateFileGuard::save(const QString &path, const EntryArray &entries, const QByteArray &bytes)
{
    FileState &file = files[path];
    const Fingerprint list = fingerprint(entries);
    const bool listUnchanged = list == file.loaded;
    const FolderLock lock(path);
    struct stat onDiskInfo {};
    if (::stat(QFile::encodeName(path).constData(), &onDiskInfo) == 0) {
        if (!file.complete && listUnchanged)
            return;
        const std::optional<QByteArray> onDisk = StateFile::readQuietly(path);
        // A file that cannot be read cannot be kept, so it is not replaced.
        if (!onDisk)
            throw StateFile::cannotCreate(path);
        if (const Fingerprint now = fingerprint(*onDisk); !file.complete || file.onDisk != now) {
            // Another program's newer file, and nothing of this run to put
            // in its place.
            if (listUnchanged)
                return;
            keepBackup(path, *onDisk, onDiskInfo.st_mode & 07777);
            // Kept: should the save below fail, the next one need not keep it again.
            file.complete = true;
            file.onDisk = now;
        }
    }
    try {
        StateFile::write(path, bytes);
    } catch (...) {
        // A save that failed after its file took the old one's place (the
        // folder's sync): the file is this run's, not another program's.
        if (StateFile::readQuietly(path) == bytes)
            file = {true, list, fingerprint(bytes)};
        throw;
    }
    file = {true, list, fingerprint(bytes)};
}

StateFileGuard::Fingerprint StateFileGuard::fingerprint(const QByteArray &bytes)
{
    return {bytes.size(), qHash(QByteArrayView(bytes))};
}

StateFileGuard::Fingerprint StateFileGuard::fingerprint(const EntryArray &entries)
{
    return {entries.size(), entries.hash()};
}

// The first free name, taken only where no file is, even one made a moment ago.
void StateFileGuard::keepBackup(const QString &path, const QByteArray &bytes, mode_t mode)
{
    const auto taken = [](const QString &name) {
        const QFileInfo info(name);
        return info.exists() || info.isSymLink();
    };
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? path + QStringLiteral(".bak") : path + QStringLiteral(".%1.bak").arg(n);
        if (!taken(name) && StateFile::writeNew(name, bytes, mode))
            return;
    }
}
