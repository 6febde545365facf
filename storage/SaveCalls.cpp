// SPDX-License-Identifier: MIT
#include "SaveCalls.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

#include <unistd.h>

namespace {

SaveCalls systemCalls;
SaveCalls *currentCalls = &systemCalls;

} // namespace

ssize_t SaveCalls::pwrite(const QString &, int fd, const char *data, size_t size, off_t offset)
{
    return ::pwrite(fd, data, size, offset);
}

int SaveCalls::fsync(const QString &, int fd)
{
    return ::fsync(fd);
}

// The same call as fsync, kept apart so that a replacement can fail the folder's sync alone.
int SaveCalls::fsyncFolder(const QString &, int fd)
{
    return ::fsync(fd);
}

int SaveCalls::rename(const QString &, const QByteArray &from, const QByteArray &to)
{
    return std::rename(from.constData(), to.constData());
}

int SaveCalls::renameNew(const QString &, const QByteArray &from, const QByteArray &to)
{
    // With RENAME_NOREPLACE the call fails with EEXIST when a file named to already exists.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the flag or the call is not supported; any other failure, EEXIST
    // included, is returned with errno set.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without the flag: a hard link is made only where no file is.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    // The link succeeded, so to names the file too; removing from leaves it under to alone.
    return ::unlink(from.constData());
}

SaveCalls &SaveCalls::current()
{
    return *currentCalls;
}

void SaveCalls::setCurrent(SaveCalls *calls)
{
    currentCalls = calls ? calls : &systemCalls;
}
