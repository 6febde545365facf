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

private:
    TEntryListBox &listBox;
    EntryList list;
    ClipboardCopy &clipboard;
};
