// SPDX-License-Identifier: MIT
#include "SaveCalls.h"

#include <cstdio>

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

int SaveCalls::rename(const QString &, const QByteArray &from, const QByteArray &to)
{
    return std::rename(from.constData(), to.constData());
}

SaveCalls &SaveCalls::current()
{
    return *currentCalls;
}

void SaveCalls::setCurrent(SaveCalls *calls)
{
    currentCalls = calls ? calls : &systemCalls;
}
