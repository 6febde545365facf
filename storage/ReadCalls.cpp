// SPDX-License-Identifier: MIT
#include "ReadCalls.h"

#include <unistd.h>

namespace {

ReadCalls systemCalls;
// Points at the system's calls until setCurrent replaces it; current() returns whatever it points
// at.
ReadCalls *currentCalls = &systemCalls;

} // namespace

ssize_t ReadCalls::read(const QString &, int fd, char *data, size_t size)
{
    // The path is unused here; it is there for replacements.
    return ::read(fd, data, size);
}

ReadCalls &ReadCalls::current()
{
    return *currentCalls;
}

void ReadCalls::setCurrent(ReadCalls *calls)
{
    currentCalls = calls ? calls : &systemCalls;
}
