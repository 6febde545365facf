#include "StateFile.h"

#include "AppError.h"
#include "Prefault.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace StateFile {

namespace {

enum class WriteResult { Written, NotCreated, ShortWrite };

WriteResult replace(const QString &path, const std::function<QByteArray()> &produce)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::NotCreated;
    const QByteArray bytes = produce();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return WriteResult::ShortWrite;
    }
    if (!file.commit())
        return file.error() == QFileDevice::RenameError ? WriteResult::NotCreated : WriteResult::ShortWrite;
    return WriteResult::Written;
}

} // namespace

QByteArray read(const QString &path)
{
    std::optional<QByteArray> bytes = readQuietly(path);
    if (!bytes)
        throw AppError(AppError::Kind::FOpen, QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(path));
    return std::move(*bytes);
}

std::optional<QByteArray> readQuietly(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read straight into a block of the file's size, mapped in at once.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    prefault(bytes.data(), static_cast<size_t>(bytes.size()));
    const qint64 read = file.read(bytes.data(), bytes.size());
    bytes.truncate(std::max<qint64>(read, 0));
    // A file that grew meanwhile, or one that tells no size.
    bytes += file.readAll();
    return bytes;
}

void write(const QString &path, const QByteArray &bytes)
{
    switch (replace(path, [&bytes] { return bytes; })) {
    case WriteResult::Written:
        return;
    case WriteResult::NotCreated:
        throw AppError(AppError::Kind::FCreate, QStringLiteral("ﾌｧｲﾙ %1 を作成できません").arg(path));
    case WriteResult::ShortWrite:
        throw AppError(AppError::Kind::Write, QStringLiteral("ｽﾄﾘｰﾑへの書き込みｴﾗｰ"));
    }
}

void writeQuietly(const QString &path, const std::function<QByteArray()> &bytes)
{
    replace(path, bytes);
}

} // namespace StateFile
