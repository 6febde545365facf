#pragma once

#include "StateFileSteps.h"

// The state-file steps on the real files.
class FileStateSteps : public StateFileSteps {
public:
    void loadListFile(EntryListModel &list, const QString &path) override;
    void saveListFile(const EntryListModel &list, const QString &path) override;
    void loadTextStore(QListView &listBox3, const QString &path) override;
    void saveTextStore(const QListView &listBox3, const QString &path) override;
    void loadPlacement(QWidget &window, const QString &path) override;
    void savePlacement(QWidget &window, const QString &path) override;
};
