// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/types.h>

// The system call through which a state file is read. Tests put their own in
// place to make a read fail at a chosen byte; the program always uses the
// system's.
class ReadCalls {
public:
    virtual ~ReadCalls() = default;

    // As read(2); path is the state file being read.
    virtual ssize_t read(const QString &path, int fd, char *data, size_t size);

    static ReadCalls &current();
    // nullptr returns to the system's call.
    static void setCurrent(ReadCalls *calls);
};
