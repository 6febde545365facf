// SPDX-License-Identifier: MIT
#pragma once

#include "ListFile.h"
#include "Placement.h"
#include "TextStore.h"

#include <functional>
#include <optional>

// The four state files as the creation and close sequences use them: values
// in, values out. Each step throws AppError on failure, except the placement
// steps, which never fail and show nothing.
class StateFiles {
public:
    virtual ~StateFiles() = default;

    virtual ListFileContent loadListFile(const QString &path) = 0;
    virtual void saveListFile(const QString &path, const EntryArray &entries) = 0;

    // Hands every stored record to the sink as it is read, so that what was
    // read before a damage stays applied.
    virtual void loadTextStore(const QString &path, const StoreNames &names, TextStoreSink &sink) = 0;
    virtual void saveTextStore(const QString &path, const TextStoreContent &content, const EntryArray &entries) = 0;

    // Nothing when the file is missing, unreadable or short.
    virtual std::optional<Placement> loadPlacement(const QString &path) = 0;
    // Asks for the placement only once the file can be written.
    virtual void savePlacement(const QString &path, const std::function<Placement()> &placement) = 0;

    // What saves that were killed left in the folder goes; never fails.
    virtual void removeLeftovers(const QString &folder) = 0;
};
