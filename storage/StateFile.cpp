// SPDX-License-Identifier: MIT
#include "StateFile.h"

#include "AppError.h"
#include "Prefault.h"
#include "SaveCalls.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StateFile {

namespace {

enum class WriteResult { Written, NotCreated, ShortWrite, Taken };

// A symbolic link is followed, link after link, so that the file it names is
// written, not the link, also when that file does not exist yet.
QString finalPath(const QString &path)
{
    QString current = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return path;
}

// A new file beside the target, removed again unless it took the target's place.
class TemporaryFile {
public:
    TemporaryFile(const QByteArray &target, mode_t mode)
    {
        static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            QByteArray candidate = target + '.';
            for (int i = 0; i < 6; ++i)
                candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
            fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0)
                name = candidate;
            else if (errno != EEXIST)
                return;
        }
    }
    ~TemporaryFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    bool close()
    {
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0;
    }
    void renamed() { name.clear(); }

    int fd = -1;
    QByteArray name;
};

bool writeAll(SaveCalls &calls, const QString &target, int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            calls.pwrite(target, fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The rename is on disk only once its directory is.
void syncDirectoryOf(const QByteArray &path)
{
    const QByteArray directory = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Either every byte reaches the disk under the file's name, or the old file
// stays as it was: the bytes go to a temporary file, which takes the file's
// place only once it is completely written and synced. A file that must be
// new takes no existing file's place: that is Taken.
WriteResult store(const QString &path, const std::function<QByteArray()> &produce, bool mustBeNew)
{
    const QString target = finalPath(path);
    const QByteArray name = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(name.constData(), &existing) == 0;
    if (exists && mustBeNew)
        return WriteResult::Taken;
    // A directory in the file's place, or a file that may not be written, is
    // not replaced behind its back.
    if (exists && (!S_ISREG(existing.st_mode) || ::access(name.constData(), W_OK) != 0))
        return WriteResult::NotCreated;

    TemporaryFile file(name, 0666);
    if (file.fd < 0)
        return WriteResult::NotCreated;
    // The file keeps its permissions; a new one gets the umask's.
    if (exists)
        ::fchmod(file.fd, existing.st_mode & 07777);

    SaveCalls &calls = SaveCalls::current();
    if (!writeAll(calls, path, file.fd, produce()) || calls.fsync(path, file.fd) != 0 || !file.close())
        return WriteResult::ShortWrite;
    if (mustBeNew ? calls.renameNew(path, file.name, name) != 0 : calls.rename(path, file.name, name) != 0)
        return mustBeNew && errno == EEXIST ? WriteResult::Taken : WriteResult::NotCreated;
    file.renamed();
    syncDirectoryOf(name);
    return WriteResult::Written;
}

// The failures of a save as the program reports them.
bool reported(WriteResult result, const QString &path)
{
    switch (result) {
    case WriteResult::Written:
        return true;
    case WriteResult::Taken:
        return false;
    case WriteResult::NotCreated:
        throw cannotCreate(path);
    case WriteResult::ShortWrite:
        throw AppError(AppError::Kind::Write, QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ"));
    }
    return false;
}

} // namespace

QByteArray read(const QString &path)
{
    std::optional<QByteArray> bytes = readQuietly(path);
    if (!bytes)
        throw AppError(AppError::Kind::FOpen, QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(path));
    return std::move(*bytes);
}

std::optional<QByteArray> readQuietly(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read straight into a block of the file's size, mapped in at once.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    prefault(bytes.data(), static_cast<size_t>(bytes.size()));
    const qint64 read = file.read(bytes.data(), bytes.size());
    bytes.truncate(std::max<qint64>(read, 0));
    // A file that grew meanwhile, or one that tells no size.
    bytes += file.readAll();
    return bytes;
}

void write(const QString &path, const QByteArray &bytes)
{
    reported(store(path, [&bytes] { return bytes; }, false), path);
}

bool writeNew(const QString &path, const QByteArray &bytes)
{
    return reported(store(path, [&bytes] { return bytes; }, true), path);
}

void writeQuietly(const QString &path, const std::function<QByteArray()> &bytes)
{
    store(path, bytes, false);
}

AppError cannotCreate(const QString &path)
{
    return AppError(AppError::Kind::FCreate, QStringLiteral("ﾌｧｲﾙ %1 を作成できません").arg(path));
}

} // namespace StateFile
