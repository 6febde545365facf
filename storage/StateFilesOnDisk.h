// SPDX-License-Identifier: MIT
#pragma once

#include "StateFileGuard.h"
#include "StateFiles.h"

// The state files on disk, saved so that no stored entry is lost.
class StateFilesOnDisk : public StateFiles {
public:
    ListFileContent loadListFile(const QString &path) override;
    void saveListFile(const QString &path, const EntryArray &entries) override;
    void loadTextStore(const QString &path, const StoreNames &names, TextStoreSink &sink) override;
    void saveTextStore(const QString &path, const TextStoreContent &content, const EntryArray &entries) override;
    std::optional<Placement> loadPlacement(const QString &path) override;
    void savePlacement(const QString &path, const std::function<Placement()> &placement) override;
    void removeLeftovers(const QString &folder) override;

private:
    StateFileGuard guard;
};
