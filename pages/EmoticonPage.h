// SPDX-License-Identifier: MIT
#pragma once

#include "ListPage.h"

class ClipboardCopy;

// An emoticon page: a list of one-line texts that the user adds, edits,
// deletes, reorders and copies.
class EmoticonPage : public ListPage {
public:
    EmoticonPage(TEntryListBox &listBox, EntryListModel &model, ClipboardCopy &clipboard);

    void add();
    void edit();
    void deleteSelected();
    // The selected entries, one a line.
    void copy() override;
    void showCurrentInHint();
    // Each non-empty line of the clipboard's text as a new entry.
    void paste() override;

private:
    TEntryListBox &listBox;
    ClipboardCopy &clipboard;
};
