#pragma once

#include <QString>

class EntryListModel;
class QListView;
class TMainForm;

// The state-file steps of the creation and close sequences. Each raises
// AppError on failure, except the placement steps, which never fail.
class StateFileSteps {
public:
    virtual ~StateFileSteps() = default;

    virtual void loadListFile(EntryListModel &list, const QString &path) = 0;
    virtual void saveListFile(const EntryListModel &list, const QString &path) = 0;
    virtual void loadTextStore(QListView &listBox3, const QString &path) = 0;
    virtual void saveTextStore(const QListView &listBox3, const QString &path) = 0;
    virtual void loadPlacement(TMainForm &window, const QString &path) = 0;
    virtual void savePlacement(TMainForm &window, const QString &path) = 0;
};
