// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The system calls through which a state file is replaced. Tests put their
// own in place to make a write, a sync or the rename fail at a chosen point;
// the program always uses the system's.
class SaveCalls {
public:
    virtual ~SaveCalls() = default;

    // As pwrite(2); target is the state file that the temporary file replaces.
    virtual ssize_t pwrite(const QString &target, int fd, const char *data, size_t size, off_t offset);
    // As fsync(2).
    virtual int fsync(const QString &target, int fd);
    // As fsync(2), of the folder after the rename.
    virtual int fsyncFolder(const QString &target, int fd);
    // As rename(2).
    virtual int rename(const QString &target, const QByteArray &from, const QByteArray &to);
    // As rename(2), but failing with EEXIST instead of replacing a file.
    virtual int renameNew(const QString &target, const QByteArray &from, const QByteArray &to);

    static SaveCalls &current();
    // nullptr returns to the system's calls.
    static void setCurrent(SaveCalls *calls);
};
