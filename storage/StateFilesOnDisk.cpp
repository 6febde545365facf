// SPDX-License-Identifier: MIT
#include "StateFilesOnDisk.h"

#include "StateFile.h"

#include <algorithm>

namespace {

// Passes the records on, and keeps the last entries handed over: what the
// list holds of the store once the reading ends, whole or not.
class EntriesWitness : public TextStoreSink {
public:
    explicit EntriesWitness(TextStoreSink &sink) : sink(sink) {}

    void setName(const QByteArray &name) override { sink.setName(name); }
    void setProperty(StoreProperty property, const StoreValue &value) override { sink.setProperty(property, value); }
    void setEntries(EntryArray read) override
    {
        entries = read;
        sink.setEntries(std::move(read));
    }

    EntryArray entries;

private:
    TextStoreSink &sink;
};

} // namespace

// A list file as read, touching nothing shared: the bytes' fingerprint once
// they were read, and the entries, or what stopped it.
struct StateFilesOnDisk::ListFileRead {
    QString path;
    std::optional<StateFileGuard::Fingerprint> bytes;
    ListFileContent content;
    std::exception_ptr failure;
};

StateFilesOnDisk::StateFilesOnDisk() = default;
StateFilesOnDisk::~StateFilesOnDisk() = default;

void StateFilesOnDisk::readAhead(const QStringList &listFilePaths)
{
    readingAhead = std::async(std::launch::async, [listFilePaths] {
        std::vector<ListFileRead> reads;
        for (const QString &path : listFilePaths)
            reads.push_back(readListFileAt(path));
        return reads;
    });
}

StateFilesOnDisk::ListFileRead StateFilesOnDisk::readListFileAt(const QString &path)
{
    ListFileRead read{path, std::nullopt, {}, nullptr};
    try {
        QByteArray bytes = StateFile::read(path);
        read.bytes = StateFileGuard::fingerprint(bytes);
        read.content = readListFile(std::move(bytes));
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

std::optional<StateFilesOnDisk::ListFileRead> StateFilesOnDisk::takeReadAhead(const QString &path)
{
    if (readingAhead.valid())
        readAheadFiles = readingAhead.get();
    const auto found = std::find_if(readAheadFiles.begin(), readAheadFiles.end(),
                                    [&path](const ListFileRead &read) { return read.path == path; });
    if (found == readAheadFiles.end())
        return std::nullopt;
    ListFileRead read = std::move(*found);
    readAheadFiles.erase(found);
    return read;
}

ListFileContent StateFilesOnDisk::loadListFile(const QString &path)
{
    std::optional<ListFileRead> ahead = takeReadAhead(path);
    ListFileRead read = ahead ? std::move(*ahead) : readListFileAt(path);
    if (read.bytes)
        guard.noteRead(path, *read.bytes);
    if (read.failure)
        std::rethrow_exception(read.failure);
    guard.noteLoaded(path, read.content.complete, read.content.entries);
    return std::move(read.content);
}

void StateFilesOnDisk::saveListFile(const QString &path, const EntryArray &entries)
{
    guard.save(path, entries, writeListFile(entries));
}

void StateFilesOnDisk::loadTextStore(const QString &path, const StoreNames &names, TextStoreSink &sink)
{
    const QByteArray bytes = guard.read(path);
    EntriesWitness witness(sink);
    try {
        readTextStore(bytes, names, witness);
    } catch (...) {
        guard.noteLoaded(path, false, witness.entries);
        throw;
    }
    guard.noteLoaded(path, true, witness.entries);
}

void StateFilesOnDisk::saveTextStore(const QString &path, const TextStoreContent &content, const EntryArray &entries)
{
    guard.save(path, entries, writeTextStore(content, entries));
}

std::optional<Placement> StateFilesOnDisk::loadPlacement(const QString &path)
{
    const std::optional<QByteArray> bytes = StateFile::readQuietly(path);
    return bytes ? readPlacement(*bytes) : std::nullopt;
}

void StateFilesOnDisk::savePlacement(const QString &path, const std::function<Placement()> &placement)
{
    StateFile::writeQuietly(path, [&placement] { return writePlacement(placement()); });
}

void StateFilesOnDisk::removeLeftovers(const QString &folder)
{
    StateFile::removeLeftovers(folder, QDateTime::currentDateTime());
}
