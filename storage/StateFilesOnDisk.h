// SPDX-License-Identifier: MIT
#pragma once

#include "StateFileGuard.h"
#include "StateFiles.h"

#include <QStringList>

#include <exception>
#include <future>
#include <memory>
#include <vector>

// The state files on disk, saved so that no stored entry is lost.
class StateFilesOnDisk : public StateFiles {
public:
    StateFilesOnDisk();
    ~StateFilesOnDisk() override;
    Q_DISABLE_COPY_MOVE(StateFilesOnDisk)

    // Starts reading these list files and the short-text store on another
    // thread, while the window is built; loadListFile and loadTextStore then
    // take what was read there. A file counts as read when its list takes it,
    // with the bytes read ahead: a change made on disk in between is kept as
    // any other program's change. The store is read for a list of the given
    // name; a store that names the list anew is read again when it is taken,
    // since only the window knows which names are free.
    void readAhead(const QStringList &listFilePaths, const QString &textStorePath, const QByteArray &storeListName);

    ListFileContent loadListFile(const QString &path) override;
    void saveListFile(const QString &path, const EntryArray &entries) override;
    void loadTextStore(const QString &path, const StoreNames &names, TextStoreSink &sink) override;
    void saveTextStore(const QString &path, const TextStoreContent &content, const EntryArray &entries) override;
    std::optional<Placement> loadPlacement(const QString &path) override;
    void savePlacement(const QString &path, const std::function<Placement()> &placement) override;
    void removeLeftovers(const QString &folder) override;

private:
    struct ListFileRead;
    struct TextStoreRead;
    struct ReadAhead;
    static ListFileRead readListFileAt(const QString &path);
    static TextStoreRead readTextStoreAt(const QString &path, const StoreNames &names);
    ReadAhead &readAheadFiles();
    std::optional<ListFileRead> takeReadAhead(const QString &path);
    std::optional<TextStoreRead> takeTextStoreReadAhead(const QString &path, const QByteArray &listName);

    StateFileGuard guard;
    std::future<std::unique_ptr<ReadAhead>> readingAhead;
    std::unique_ptr<ReadAhead> readAheadDone;
};
