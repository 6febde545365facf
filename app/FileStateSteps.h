#pragma once

#include "ListBox3Store.h"
#include "StateFileSteps.h"

#include <QHash>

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
    // What this run read of a file, and the list's revision right after.
    struct Reading {
        bool complete = false;
        quint64 revision = 0;
    };

    // A file this run did not read completely keeps the user's entries: it is
    // left alone while its list is unchanged, and kept as NAME.bak otherwise.
    void save(const QString &path, quint64 revision, const QByteArray &bytes);

    QHash<QString, Reading> readings;
    ListBox3Record listBox3Record;
};
