#pragma once

#include "TextStore.h"

#include <functional>

class QListView;

// What the short-text store keeps of ListBox3 beyond what the widget shows:
// the font record as stored, the row height and the hint settings.
struct ListBox3Record {
    TextStoreContent content = declared();
    static TextStoreContent declared();
};

// Applies a stored ListBox3 record to the list as it is read: entries, bounds,
// hint, font, row height, selection mode, tab order and the other properties
// that have a counterpart on the widget. An OnClick of nil clears the click handler.
void readListBox3Store(QByteArrayView bytes, QListView &listBox3, ListBox3Record &record,
                       const std::function<void()> &clearClickHandler);

QByteArray writeListBox3Store(const QListView &listBox3, const ListBox3Record &record);
