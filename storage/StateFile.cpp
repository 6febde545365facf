// SPDX-License-Identifier: MIT
#include "StateFile.h"

#include "AppError.h"
#include "Prefault.h"
#include "ReadCalls.h"
#include "SaveCalls.h"

#include <QFile>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StateFile {

namespace {

// How a save ended: written and synced; no file made or put in place; a
// write, sync or close that failed; or, for a new file, one already there.
enum class WriteResult { Written, NotCreated, NotWritten, Taken };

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

// A save's temporary file is named so that no file of the user's can look
// like one: a dot, the file's name, this marker and six random characters.
constexpr char temporaryMarker[] = ".pokerotto-save-";

QByteArray temporaryName(const QByteArray &target)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray name = target.left(slash + 1) + '.' + target.mid(slash + 1) + temporaryMarker;
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

QByteArray folderOf(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return slash < 0 ? QByteArrayLiteral(".") : slash == 0 ? QByteArrayLiteral("/") : target.left(slash);
}

// A new file beside the target, removed again unless it took the target's
// place. It is made without a name where the file system allows, and named
// only once it is complete, so that a save killed while writing leaves
// nothing behind; a name left by a save killed in the moment between naming
// and renaming is removed by the next start.
class TemporaryFile {
public:
    TemporaryFile(const QByteArray &target, mode_t mode) : target(target), mode(mode)
    {
        fd = ::open(folderOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd < 0)
            openNamed();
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

    bool isOpen() const { return fd >= 0; }
    bool isNamed() const { return !name.isEmpty(); }

    // Gives the complete file its temporary name. False when the system
    // cannot link a file made without a name (no /proc): the file is then
    // opened anew under a name, empty, for the bytes to be written again.
    bool giveName()
    {
        if (isNamed())
            return true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray candidate = temporaryName(target);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
                name = candidate;
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        ::close(std::exchange(fd, -1));
        openNamed();
        return false;
    }

    bool close() { return ::close(std::exchange(fd, -1)) == 0; }
    void renamed() { name.clear(); }

    int fd = -1;
    QByteArray name;

private:
    void openNamed()
    {
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            const QByteArray candidate = temporaryName(target);
            fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0)
                name = candidate;
            else if (errno != EEXIST)
                return;
        }
    }

    QByteArray target;
    mode_t mode;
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

// The rename is on disk only once its folder is. A folder that cannot be
// opened for reading cannot be synced, and one that does not support syncing
// says so with EINVAL; every other failure fails the save.
bool syncFolderOf(SaveCalls &calls, const QString &path, const QByteArray &target)
{
    const int fd = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool synced = calls.fsyncFolder(path, fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// The temporary file gets the mode asked for: an existing file's own, so
// that a private file stays private, or the umask's for a new one.
bool setMode(int fd, std::optional<mode_t> mode)
{
    struct stat made {};
    if (!mode || (::fstat(fd, &made) == 0 && (made.st_mode & 07777) == *mode))
        return true;
    return ::fchmod(fd, *mode) == 0;
}

bool writeAndSync(SaveCalls &calls, const QString &path, const TemporaryFile &file, const QByteArray &bytes)
{
    return writeAll(calls, path, file.fd, bytes) && calls.fsync(path, file.fd) == 0;
}

// Either every byte reaches the disk under the file's name, or the old file
// stays as it was: the bytes go to a temporary file, which takes the file's
// place only once it is completely written and synced. A file that must be
// new takes no existing file's place: that is Taken.
WriteResult store(const QString &path, const std::function<QByteArray()> &produce, bool mustBeNew,
                  std::optional<mode_t> newFileMode = std::nullopt)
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
    if (!file.isOpen())
        return WriteResult::NotCreated;
    const std::optional<mode_t> mode = exists ? std::optional<mode_t>(existing.st_mode & 07777) : newFileMode;
    if (!setMode(file.fd, mode))
        return WriteResult::NotCreated;

    SaveCalls &calls = SaveCalls::current();
    const QByteArray bytes = produce();
    if (!writeAndSync(calls, path, file, bytes))
        return WriteResult::NotWritten;
    if (!file.giveName()) {
        if (!file.isOpen() || !setMode(file.fd, mode))
            return WriteResult::NotCreated;
        if (!writeAndSync(calls, path, file, bytes))
            return WriteResult::NotWritten;
    }
    if (!file.close())
        return WriteResult::NotWritten;
    if (mustBeNew ? calls.renameNew(path, file.name, name) != 0 : calls.rename(path, file.name, name) != 0)
        return mustBeNew && errno == EEXIST ? WriteResult::Taken : WriteResult::NotCreated;
    file.renamed();
    return syncFolderOf(calls, path, name) ? WriteResult::Written : WriteResult::NotWritten;
}

// The failures of a save thrown as the program reports them; false for a new
// file that another took first.
bool throwIfFailed(WriteResult result, const QString &path)
{
    switch (result) {
    case WriteResult::Written:
        return true;
    case WriteResult::Taken:
        return false;
    case WriteResult::NotCreated:
        throw cannotCreate(path);
    case WriteResult::NotWritten:
        throw AppError(AppError::Kind::Write, QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ"));
    }
    return false;
}

// Closes the file on every path.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString &path)
        // Never blocks: a FIFO or a device in a state file's place opens at
        // once and is then refused for not being a regular file.
        : fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~ReadOnlyFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    const int fd;
};

// Reads into bytes from offset up to its size; the offset reached, or
// nothing when a read fails. A read cut short by a signal is taken up again.
std::optional<qsizetype> readInto(ReadCalls &calls, const QString &path, int fd, QByteArray &bytes, qsizetype offset)
{
    while (offset < bytes.size()) {
        const ssize_t got = calls.read(path, fd, bytes.data() + offset, size_t(bytes.size() - offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        offset += got;
    }
    return offset;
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
    const ReadOnlyFile file(path);
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    ReadCalls &calls = ReadCalls::current();
    // Read straight into a block of the file's size, mapped in at once.
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    prefault(bytes.data(), static_cast<size_t>(bytes.size()));
    std::optional<qsizetype> end = readInto(calls, path, file.fd, bytes, 0);
    // A file that grew meanwhile is read to its end, a small block at a time
    // so that the common case copies nothing; a read that fails is never
    // taken for the end of the file.
    while (end && *end == bytes.size()) {
        QByteArray more(4096, Qt::Uninitialized);
        const std::optional<qsizetype> got = readInto(calls, path, file.fd, more, 0);
        if (!got)
            return std::nullopt;
        if (*got == 0)
            break;
        bytes.append(more.constData(), *got);
        end = bytes.size();
    }
    if (!end)
        return std::nullopt;
    bytes.truncate(*end);
    return bytes;
}

void write(const QString &path, const QByteArray &bytes)
{
    throwIfFailed(store(path, [&bytes] { return bytes; }, false), path);
}

bool writeNew(const QString &path, const QByteArray &bytes, mode_t mode)
{
    return throwIfFailed(store(path, [&bytes] { return bytes; }, true, mode), path);
}

void writeQuietly(const QString &path, const std::function<QByteArray()> &bytes)
{
    store(path, bytes, false);
}

AppError cannotCreate(const QString &path)
{
    return AppError(AppError::Kind::FCreate, QStringLiteral("ﾌｧｲﾙ %1 を作成できません").arg(path));
}

void removeLeftovers(const QString &folder, const QDateTime &startedAt)
{
    static const QRegularExpression leftover(QStringLiteral("^\\..+\\.pokerotto-save-[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)
            && info.st_mtim.tv_sec < startedAt.toSecsSinceEpoch())
            ::unlink(path.constData());
    }
}

} // namespace StateFile
