// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The data directory, taken from the text of the current directory:
// "/home/u/" -> "/home/u", "/" -> "" (so files are "/list1.dat"),
// "C:\" -> "C:", "d:\tools" -> "D:\tools".
QString baseDirFor(const QString &currentDirectory);

// BaseDir joined to a state file's name with the separator of its form.
QString stateFilePath(const QString &baseDir, const QString &fileName);
