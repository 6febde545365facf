// SPDX-License-Identifier: MIT
#pragma once

#include "AppError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

// Whole-file reading and writing of the state files, with the program's messages.
namespace StateFile {

// Throws AppError "ﾌｧｲﾙ %s は開けません" when the file cannot be read whole.
QByteArray read(const QString &path);

// The whole file, or nothing when it cannot be opened, is not a regular file
// (a FIFO, a device, a folder) or a read fails; never throws and never blocks.
std::optional<QByteArray> readQuietly(const QString &path);

// Replaces the file with all of the bytes, or leaves the old file as it was:
// the bytes are written to a temporary file, synced, and only then renamed
// over the old one. Throws AppError "ﾌｧｲﾙ %s を作成できません" when the file
// cannot be created or replaced (the rename included), "ｽﾄﾘｰﾑへの書き込みｴﾗｰ"
// when a write or the sync fails.
void write(const QString &path, const QByteArray &bytes);

// The same for a file that must be new, with the given mode: false, and
// nothing written, when a file of that name exists already, even one made a
// moment before.
bool writeNew(const QString &path, const QByteArray &bytes, mode_t mode);

// The failure of a file that cannot be created or replaced.
AppError cannotCreate(const QString &path);

// Opens the file for replacing and only then asks for its bytes, so nothing
// is asked when the file cannot be written. Never throws for the file, and
// never leaves it cut short either.
void writeQuietly(const QString &path, const std::function<QByteArray()> &bytes);

// Removes the temporary files that saves killed before they ended left in
// the folder, those older than the start; never a file of the user's.
void removeLeftovers(const QString &folder, const QDateTime &startedAt);

} // namespace StateFile
