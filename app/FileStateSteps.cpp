#include "FileStateSteps.h"

// The file formats come next; until then the steps keep nothing.
void FileStateSteps::loadListFile(EntryListModel &, const QString &) {}
void FileStateSteps::saveListFile(const EntryListModel &, const QString &) {}
void FileStateSteps::loadTextStore(QListView &, const QString &) {}
void FileStateSteps::saveTextStore(const QListView &, const QString &) {}
void FileStateSteps::loadPlacement(QWidget &, const QString &) {}
void FileStateSteps::savePlacement(QWidget &, const QString &) {}
