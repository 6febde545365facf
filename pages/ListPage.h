// SPDX-License-Identifier: MIT
#pragma once

#include "EntryList.h"

struct PastedEntries;
class EntryListModel;
class TEntryListBox;

// What the three list pages share: the list and what people do with a list
// beyond adding, editing and deleting. A page says what its copy button
// copies, what a paste adds, and what follows when the list itself changes
// the selection.
class ListPage {
public:
    ListPage(TEntryListBox &listBox, EntryListModel &model);
    virtual ~ListPage() = default;
    Q_DISABLE_COPY_MOVE(ListPage)

    void moveUp();
    void moveDown();
    // The selected entries dragged before the entry at `row`.
    void moveSelectedTo(qsizetype row);
    void undo();
    void redo();
    // A double-click on an entry: it alone is selected and copied as the
    // copy button copies.
    void copyEntry(qsizetype row);
    // Enter in the filter: what the copy button takes, or with nothing
    // selected the first entry shown.
    void copyFound();

    // What the page's copy button copies.
    virtual void copy() = 0;
    // The clipboard's text as new entries.
    virtual void paste() = 0;

protected:
    // The list changed the selection itself (an undo, a double-click).
    virtual void selectionChangedByList() {}
    // A paste with a character an entry may not hold adds nothing and says
    // which, as typed text is refused.
    void appendPasted(const PastedEntries &pasted);

    EntryList list;
};
