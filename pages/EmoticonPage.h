// SPDX-License-Identifier: MIT
#pragma once

#include "EntryList.h"

class ClipboardCopy;
class EntryListModel;
class TEntryListBox;

// An emoticon page: a list of one-line texts that the user adds, edits,
// deletes, reorders and copies.
class EmoticonPage {
public:
    EmoticonPage(TEntryListBox &listBox, EntryListModel &model, ClipboardCopy &clipboard);

    void add();
    void edit();
    void deleteSelected();
    void moveUp();
    void moveDown();
    void copySelected();
    void showCurrentInHint();

    // Beyond the buttons: what people expect of a list.
    // A double-click on an entry copies it alone.
    void copyEntry(qsizetype row);
    // The selected entries dragged before the entry at `row`.
    void moveSelectedTo(qsizetype row);
    void undo();
    void redo();
    // Enter in the filter: what the copy button takes, or with nothing
    // selected the first entry shown.
    void copyFound();
    // Each non-empty line of the clipboard's text as a new entry.
    void paste();

private:
    TEntryListBox &listBox;
    EntryList list;
    ClipboardCopy &clipboard;
};
