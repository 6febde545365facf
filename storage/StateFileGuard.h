// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

#include <sys/types.h>

// Keeps the user's stored entries safe across one run. It remembers what this
// run read of each list file, and before a save replaces a file it keeps the
// file's bytes as a backup when they would otherwise be lost:
// - a file that this run did not read completely (missing at start, skipped
//   after an earlier failure, damaged) is left as it is while its list holds
//   what was read of it, and backed up before it is replaced otherwise;
// - a file that another program changed, created or replaced since this run
//   read it is left as it is while the list holds what was read, and backed
//   up before it is replaced otherwise;
// - a file that cannot be read (a read error, not a regular file) is left as
//   it is while the list holds what was read of it, and never replaced.
// A backup is NAME.bak, or NAME.1.bak, NAME.2.bak ... when that name is taken:
// an existing backup is never overwritten, and it has the file's mode.
class StateFileGuard {
public:
    struct Fingerprint {
        qsizetype size = 0;
        size_t hash = 0;
        friend bool operator==(const Fingerprint &, const Fingerprint &) = default;
    };
    static Fingerprint fingerprint(const QByteArray &bytes);

    // Notes the bytes read of the file for loading (StateFile::read).
    void noteRead(const QString &path, Fingerprint bytes);
    // After loading: whether the list took the whole file, and what it holds.
    void noteLoaded(const QString &path, bool complete, const EntryArray &entries);

    // Replaces the file with the bytes of the list's entries under the rules
    // above. Throws the write errors, also for the backup; a failed backup
    // leaves the file alone.
    void save(const QString &path, const EntryArray &entries, const QByteArray &bytes);

private:
    // What this run knows of a state file, for the rules above.
    struct FileState {
        bool complete = false;
        Fingerprint loaded = fingerprint(EntryArray()); // the list as loaded: empty when nothing was
        std::optional<Fingerprint> onDisk;              // the file as this run last read or wrote it
    };

    static Fingerprint fingerprint(const EntryArray &entries);
    static void keepBackup(const QString &path, const QByteArray &bytes, mode_t mode);

    QHash<QString, FileState> files;
};
