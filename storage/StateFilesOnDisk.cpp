// SPDX-License-Identifier: MIT
#include "StateFilesOnDisk.h"

#include "StateFile.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Passes the records on, and keeps the last entries handed over: what the
// list holds of the store once the reading ends, whole or not.
class SinkKeepingEntries : public TextStoreSink {
public:
    explicit SinkKeepingEntries(TextStoreSink &sink) : sink(sink) {}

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

// Keeps the records in the order the reader hands them over, to be handed
// on later, where the reading may have been on another thread.
class RecordedStore : public TextStoreSink {
public:
    void setName(const QByteArray &name) override
    {
        renames = true;
        records.emplace_back([name](TextStoreSink &sink) { sink.setName(name); });
    }
    void setProperty(StoreProperty property, const StoreValue &value) override
    {
        records.emplace_back([property, value](TextStoreSink &sink) { sink.setProperty(property, value); });
    }
    void setEntries(EntryArray entries) override
    {
        records.emplace_back(
            [entries = std::move(entries)](TextStoreSink &sink) mutable { sink.setEntries(std::move(entries)); });
    }

    std::vector<std::function<void(TextStoreSink &)>> records;
    bool renames = false;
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

// The short-text store as read for a list of the name given, touching
// nothing shared: its bytes' fingerprint, the records, and what stopped the
// reading of the file or of the records.
struct StateFilesOnDisk::TextStoreRead {
    QString path;
    QByteArray listName;
    std::optional<StateFileGuard::Fingerprint> bytes;
    std::exception_ptr readFailure;
    RecordedStore store;
    std::exception_ptr failure;
};

struct StateFilesOnDisk::ReadAhead {
    std::vector<ListFileRead> listFiles;
    std::optional<TextStoreRead> textStore;
};

StateFilesOnDisk::StateFilesOnDisk() = default;
StateFilesOnDisk::~StateFilesOnDisk() = default;

void StateFilesOnDisk::readAhead(const QStringList &listFilePaths, const QString &textStorePath,
                                 const QByteArray &storeListName)
{
    // The list's own name is all a store that keeps it needs.
    StoreNames storeNames;
    storeNames.ownName = storeListName;
    readingAhead = std::async(std::launch::async, [listFilePaths, textStorePath, storeNames] {
        auto reads = std::make_unique<ReadAhead>();
        for (const QString &path : listFilePaths)
            reads->listFiles.push_back(readListFileAt(path));
        reads->textStore = readTextStoreAt(textStorePath, storeNames);
        return reads;
    });
}

StateFilesOnDisk::TextStoreRead StateFilesOnDisk::readTextStoreAt(const QString &path, const StoreNames &names)
{
    TextStoreRead read{path, names.ownName, std::nullopt, nullptr, {}, nullptr};
    QByteArray bytes;
    try {
        bytes = StateFile::read(path);
        read.bytes = StateFileGuard::fingerprint(bytes);
    } catch (...) {
        read.readFailure = std::current_exception();
        return read;
    }
    try {
        readTextStore(bytes, names, read.store);
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

StateFilesOnDisk::ReadAhead &StateFilesOnDisk::readAheadFiles()
{
    if (!readAheadDone)
        readAheadDone = readingAhead.valid() ? readingAhead.get() : std::make_unique<ReadAhead>();
    return *readAheadDone;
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
    std::vector<ListFileRead> &files = readAheadFiles().listFiles;
    const auto found =
        std::find_if(files.begin(), files.end(), [&path](const ListFileRead &read) { return read.path == path; });
    if (found == files.end())
        return std::nullopt;
    ListFileRead read = std::move(*found);
    files.erase(found);
    return read;
}

std::optional<StateFilesOnDisk::TextStoreRead> StateFilesOnDisk::takeTextStoreReadAhead(const QString &path,
                                                                                         const QByteArray &listName)
{
    std::optional<TextStoreRead> &store = readAheadFiles().textStore;
    std::optional<TextStoreRead> read = std::exchange(store, std::nullopt);
    if (!read || read->path != path || read->listName != listName || read->store.renames)
        return std::nullopt;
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
    std::optional<TextStoreRead> ahead = takeTextStoreReadAhead(path, names.ownName);
    const TextStoreRead read = ahead ? std::move(*ahead) : readTextStoreAt(path, names);
    if (read.bytes)
        guard.noteRead(path, *read.bytes);
    if (read.readFailure)
        std::rethrow_exception(read.readFailure);
    SinkKeepingEntries keeping(sink);
    try {
        // The records reach the list as the reader handed them over; a list
        // that refuses one stops there, as it would have stopped the reader.
        for (const auto &record : read.store.records)
            record(keeping);
        if (read.failure)
            std::rethrow_exception(read.failure);
    } catch (...) {
        guard.noteLoaded(path, false, keeping.entries);
        throw;
    }
    guard.noteLoaded(path, true, keeping.entries);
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
