// SPDX-License-Identifier: MIT
#include "BaseDir.h"

namespace {

bool hasDriveLetter(const QString &path)
{
    // Only an ASCII letter followed by a colon counts, so "d:\tools" takes backslashes while
    // "/home/u" or "é:x" takes slashes.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter()
        && path.at(0).unicode() < 0x80;
}

QChar separatorOf(const QString &path)
{
    return hasDriveLetter(path) ? QLatin1Char('\\') : QLatin1Char('/');
}

} // namespace

QString baseDirFor(const QString &currentDirectory)
{
    QString dir = currentDirectory;
    const QChar separator = separatorOf(dir);
    // Every trailing separator of the path's own form goes, so "/" becomes "" and "C:\" becomes
    // "C:".
    while (dir.endsWith(separator))
        dir.chop(1);
    if (hasDriveLetter(dir))
        dir[0] = dir.at(0).toUpper();
    return dir;
}

QString stateFilePath(const QString &baseDir, const QString &fileName)
{
    return baseDir + separatorOf(baseDir) + fileName;
}
