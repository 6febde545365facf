// SPDX-License-Identifier: MIT
#include "StateFilesOnDisk.h"

#include "StateFile.h"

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

ListFileContent StateFilesOnDisk::loadListFile(const QString &path)
{
    ListFileContent content = readListFile(guard.read(path));
    guard.noteLoaded(path, content.complete, content.entries);
    return content;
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
