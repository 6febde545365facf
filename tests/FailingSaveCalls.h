// SPDX-License-Identifier: MIT
#pragma once

#include "SaveCalls.h"

#include <QFileInfo>

#include <cerrno>

// Makes the saves of one state file fail at a chosen point with a chosen
// error, as a full disk, a file-size limit or a failing medium would.
class FailingSaveCalls : public SaveCalls {
public:
    enum class Point { FirstByte, MiddleByte, LastByte, Sync, Rename };

    FailingSaveCalls(QString fileName, Point point, int error)
        : fileName(std::move(fileName)), point(point), error(error)
    {
        SaveCalls::setCurrent(this);
    }
    ~FailingSaveCalls() override { SaveCalls::setCurrent(nullptr); }
    FailingSaveCalls(const FailingSaveCalls &) = delete;
    FailingSaveCalls &operator=(const FailingSaveCalls &) = delete;

    ssize_t pwrite(const QString &target, int fd, const char *data, size_t size, off_t offset) override
    {
        if (!aimsAt(target) || point > Point::LastByte)
            return SaveCalls::pwrite(target, fd, data, size, offset);
        // The first call of a save asks for every byte.
        if (offset == 0)
            failAt = point == Point::FirstByte ? 0 : point == Point::MiddleByte ? off_t(size / 2) : off_t(size - 1);
        if (offset < failAt)
            return SaveCalls::pwrite(target, fd, data, std::min(size, size_t(failAt - offset)), offset);
        return fail();
    }

    int fsync(const QString &target, int fd) override
    {
        return aimsAt(target) && point == Point::Sync ? fail() : SaveCalls::fsync(target, fd);
    }

    int rename(const QString &target, const QByteArray &from, const QByteArray &to) override
    {
        return aimsAt(target) && point == Point::Rename ? fail() : SaveCalls::rename(target, from, to);
    }

    int failures = 0;

private:
    bool aimsAt(const QString &target) const { return QFileInfo(target).fileName() == fileName; }
    int fail()
    {
        ++failures;
        errno = error;
        return -1;
    }

    QString fileName;
    Point point;
    int error;
    off_t failAt = 0;
};
