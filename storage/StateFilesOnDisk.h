// SPDX-License-Identifier: MIT
#pragma once

#include "StateFileGuard.h"
#include "StateFiles.h"

#include <QStringList>

#include <exception>
#include <future>
#include <vector>

// The state files on disk, saved so that no stored entry is lost.
class StateFilesOnDisk : public StateFiles {
public:
    StateFilesOnDisk();
    ~StateFilesOnDisk() override;
    Q_DISABLE_COPY_MOVE(StateFilesOnDisk)

    // Starts reading these list files on another thread, while the window
    // is built; loadListFile then takes what was read there. A file counts
    // as read when its list takes it, with the bytes read ahead: a change
    // made on disk in between is kept as any other program's change.
    void readAhead(const QStringList &listFilePaths);

    ListFileContent loadListFile(const QString &path) override;
    void saveListFile(const QString &path, const EntryArray &entries) override;
    void loadTextStore(const QString &path, const StoreNames &names, TextStoreSink &sink) override;
    void saveTextStore(const QString &path, const TextStoreContent &content, const EntryArray &entries) override;
    std::optional<Placement> loadPlacement(const QString &path) override;
    void savePlacement(const QString &path, const std::function<Placement()> &placement) override;
    void removeLeftovers(const QString &folder) override;

private:
    struct ListFileRead;
    static ListFileRead readListFileAt(const QString &path);
    std::optional<ListFileRead> takeReadAhead(const QString &path);

    StateFileGuard guard;
    std::future<std::vector<ListFileRead>> readingAhead;
    std::vector<ListFileRead> readAheadFiles;
};
