#include "StateFileGuard.h"

#include "StateFile.h"

#include <QFileInfo>

QByteArray StateFileGuard::read(const QString &path)
{
    QByteArray bytes = StateFile::read(path);
    known.insert(path, {false, 0, fingerprint(bytes)});
    return bytes;
}

void StateFileGuard::noteLoaded(const QString &path, bool complete, quint64 revision)
{
    Known &file = known[path];
    file.complete = complete;
    file.revision = revision;
}

void StateFileGuard::save(const QString &path, quint64 revision, const QByteArray &bytes)
{
    Known &file = known[path];
    if (QFileInfo(path).isFile()) {
        if (!file.complete && revision == file.revision)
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
    file = {true, revision, fingerprint(bytes)};
}

StateFileGuard::Fingerprint StateFileGuard::fingerprint(const QByteArray &bytes)
{
    return {bytes.size(), qHash(QByteArrayView(bytes))};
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
