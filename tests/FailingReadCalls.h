// SPDX-License-Identifier: MIT
#pragma once

#include "ReadCalls.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

// Makes the reads of one state file fail as a failing medium would, be cut
// short by a signal, or find the file shrinking while it is read.
class FailingReadCalls : public ReadCalls {
public:
    // Each fault applies only to reads of the file named fileName.
    enum class Fault { IoErrorAtFirstByte, IoErrorInTheMiddle, IoErrorAtLastByte, InterruptedOnce, Shrinks };

    // Installs itself as the current ReadCalls until destroyed. Copying is deleted because each
    // copy's destructor would reset the current one.
    FailingReadCalls(QString fileName, Fault fault) : fileName(std::move(fileName)), fault(fault)
    {
        ReadCalls::setCurrent(this);
    }
    ~FailingReadCalls() override { ReadCalls::setCurrent(nullptr); }
    FailingReadCalls(const FailingReadCalls &) = delete;
    FailingReadCalls &operator=(const FailingReadCalls &) = delete;

    ssize_t read(const QString &path, int fd, char *data, size_t size) override
    {
        if (QFileInfo(path).fileName() != fileName)
            return ReadCalls::read(path, fd, data, size);
        // The size and position are taken afresh on each call, because the fault points depend on
        // them.
        struct stat info {};
        ::fstat(fd, &info);
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        switch (fault) {
        case Fault::InterruptedOnce:
            // Only the first read of the file fails with EINTR. Every later read passes through,
            // so a caller that retries reads the whole file.
            if (std::exchange(interrupted, true))
                break;
            errno = EINTR;
            return -1;
        case Fault::Shrinks:
            // Halves the file on the first read from position 0, so the size known before reading
            // no longer holds.
            if (at == 0)
                ::truncate(path.toLocal8Bit().constData(), info.st_size / 2);
            break;
        default: {
            // For a 10-byte file the failure point is 0 at the first byte, 5 in the middle and 9
            // at the last byte. An empty file gives 0 for each fault.
            const off_t failAt = fault == Fault::IoErrorAtFirstByte  ? 0
                                 : fault == Fault::IoErrorInTheMiddle ? info.st_size / 2
                                                                      : std::max<off_t>(info.st_size - 1, 0);
            if (at >= failAt) {
                ++failures;
                errno = EIO;
                return -1;
            }
            // Shortens the read so that it stops just before failAt. The next call starts at
            // failAt and fails with EIO.
            size = std::min(size, size_t(failAt - at));
        }
        }
        return ReadCalls::read(path, fd, data, size);
    }

    int failures = 0;

private:
    QString fileName;
    Fault fault;
    bool interrupted = false;
};
