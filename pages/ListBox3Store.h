// SPDX-License-Identifier: MIT
#pragma once

#include "TextStore.h"

#include <memory>

class EntryListModel;
class TEntryListBox;

// ListBox3 as the short-text store keeps it: the stored records applied to
// the list as they are read, and the record to write taken from the list. It
// also keeps what the store holds beyond what the list shows: the font record
// as stored, the hint's bytes, the row height.
class ListBox3Store {
public:
    // Gives the list its declared row height.
    ListBox3Store(TEntryListBox &listBox3, EntryListModel &entries);
    ~ListBox3Store();

    // The names a stored record may not take: the windows' and the other
    // controls' of the list's window.
    StoreNames names() const;
    // Applies each record to the list as it is read: entries, bounds, hint,
    // font, row height, selection mode, tab order and the other properties
    // that have a counterpart on the list. A stored OnClick of nil clears the
    // list's click handler, and only that.
    std::unique_ptr<TextStoreSink> sink();

    // The record to write: what was read, with the list's bounds, hint and
    // selection mode as they are now.
    TextStoreContent content() const;
    const EntryArray &entries() const;

    // The store's record of the list as the layout declares it.
    static TextStoreContent declared();

private:
    class Sink;

    TEntryListBox &list;
    EntryListModel &model;
    TextStoreContent record;
};
