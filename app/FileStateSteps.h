/*
 * Declares the disk-backed StateFileSteps, whose six overrides share one StateFileGuard across
 * list and store files. The ListBox3Record lives as long as the object, so saveTextStore writes
 * back the settings that the last loadTextStore read.
 */
#pragma once

#include "ListBox3Store.h"
#include "StateFileGuard.h"
#include "StateFileSteps.h"

// The state-file steps on the real files.
class FileStateSteps : public StateFileSteps {
public:
    void loadListFile(EntryListModel &list, const QString &path) override;
    void saveListFile(const EntryListModel &list, const QString &path) override;
    void loadTextStore(QListView &listBox3, const QString &path) override;
    void saveTextStore(const QListView &listBox3, const QString &path) override;
    void loadPlacement(TMainForm &window, const QString &path) override;
    void savePlacement(TMainForm &window, const QString &path) override;

private:
    StateFileGuard guard;
    ListBox3Record listBox3Record;
};
