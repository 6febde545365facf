/*
 * Loads and saves the list files, the short-text store and the window placement on disk. List and
 * store files go through one StateFileGuard: after each load it is told whether the load was
 * complete and what the list's revision then was, and on each save it is handed the revision
 * again. The ListBox3Record keeps the store's extra settings from a load to the next save.
 * Placement uses StateFile's quiet calls and bypasses the guard.
 */
#include "FileStateSteps.h"

#include "EntryListModel.h"
#include "ListFile.h"
#include "Placement.h"
#include "StateFile.h"
#include "TMainForm.h"

#include <QListView>

void FileStateSteps::loadListFile(EntryListModel &list, const QString &path)
{
    ListFileContent content = readListFile(guard.read(path));
    list.setEntries(std::move(content.entries));
    guard.noteLoaded(path, content.complete, list.revision());
}

void FileStateSteps::saveListFile(const EntryListModel &list, const QString &path)
{
    guard.save(path, list.revision(), writeListFile(list.entries()));
}

void FileStateSteps::loadTextStore(QListView &listBox3, const QString &path)
{
    const QByteArray bytes = guard.read(path);
    const auto *entries = static_cast<const EntryListModel *>(listBox3.model());
    // The store can clear the list's click handler but never bind one.
    const auto clearClickHandler = [&listBox3] {
        QObject::disconnect(&listBox3, nullptr, listBox3.window(), nullptr);
        QObject::disconnect(listBox3.selectionModel(), nullptr, listBox3.window(), nullptr);
    };
    try {
        readListBox3Store(bytes, listBox3, listBox3Record, clearClickHandler);
    } catch (...) {
        // A load that fails part way is still noted, as incomplete and with the revision reached
        // so far, before the failure goes on to the caller.
        guard.noteLoaded(path, false, entries->revision());
        throw;
    }
    guard.noteLoaded(path, true, entries->revision());
}

void FileStateSteps::saveTextStore(const QListView &listBox3, const QString &path)
{
    const auto *entries = static_cast<const EntryListModel *>(listBox3.model());
    guard.save(path, entries->revision(), writeListBox3Store(listBox3, listBox3Record));
}

void FileStateSteps::loadPlacement(TMainForm &window, const QString &path)
{
    const std::optional<QByteArray> bytes = StateFile::readQuietly(path);
    // With no bytes read the window keeps its place, and so it does when readPlacement gives
    // nothing back for the bytes.
    if (!bytes)
        return;
    if (const std::optional<Placement> placement = readPlacement(*bytes))
        window.applyPlacement(*placement);
}

void FileStateSteps::savePlacement(TMainForm &window, const QString &path)
{
    StateFile::writeQuietly(path, [&window] { return writePlacement(window.takeNormalPlacement()); });
}
