// SPDX-License-Identifier: MIT
#include "StateFileGuard.h"

#include "StateFile.h"

#include <QFileInfo>

QByteArray StateFileGuard::read(const QString &path)
{
    QByteArray bytes = StateFile::read(path);
    known.insert(path, {false, fingerprint(EntryArray()), fingerprint(bytes)});
    return bytes;
}

void StateFileGuard::noteLoaded(const QString &path, bool complete, const EntryArray &entries)
{
    Known &file = known[path];
    file.complete = complete;
    file.loaded = fingerprint(entries);
}

void StateFileGuard::save(const QString &path, const EntryArray &entries, const QByteArray &bytes)
{
    Known &file = known[path];
    const Fingerprint list = fingerprint(entries);
    if (QFileInfo(path).isFile()) {
        if (!file.complete && list == file.loaded)
            return;
        const QByteArray onDisk = StateFile::read(path);
        const Fingerprint now = fingerprint(onDisk);
        if (!file.complete || file.onDisk != now) {
            keepBackup(path, onDisk);
            // Kept: should the save below fail, the next one need not keep it again.
            file.complete = true;
            file.onDisk = now;
        }
    }
    StateFile::write(path, bytes);
    file = {true, list, fingerprint(bytes)};
}

StateFileGuard::Fingerprint StateFileGuard::fingerprint(const QByteArray &bytes)
{
    return {bytes.size(), qHash(QByteArrayView(bytes))};
}

StateFileGuard::Fingerprint StateFileGuard::fingerprint(const EntryArray &entries)
{
    return {entries.size(), entries.hash()};
}

void StateFileGuard::keepBackup(const QString &path, const QByteArray &bytes)
{
    const auto taken = [](const QString &name) {
        const QFileInfo info(name);
        return info.exists() || info.isSymLink();
    };
    QString name = path + QStringLiteral(".bak");
    for (int n = 1; taken(name); ++n)
        name = path + QStringLiteral(".%1.bak").arg(n);
    StateFile::write(name, bytes);
}
