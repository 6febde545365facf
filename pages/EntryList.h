// SPDX-License-Identifier: MIT
#pragma once

#include "EntryListProcedures.h"

#include <optional>

class EntryListModel;
class TEntryListBox;

// An Entry list as the pages see it: the entries in the model, the selection
// flags and the current item in the view's selection model. Every change is
// applied in one batch, so lists of any length stay fast.
class EntryList {
public:
    EntryList(TEntryListBox &view, EntryListModel &model);

    qsizetype count() const;
    // The list's caret, -1 when there is none.
    qsizetype currentIndex() const;
    QByteArrayView entryAt(qsizetype index) const;

    EntryListState state() const;
    // Shows a new state in one batch.
    void apply(EntryListState state);

    // The new entry comes last, unselected.
    void append(QByteArrayView entry);

    // Asks whether the selected entries are to be deleted; an empty list asks
    // nothing and answers no.
    bool confirmDelete() const;

    void deleteSelected();
    void moveUp();
    void moveDown();
    void replaceAndSelectNext(qsizetype index, QByteArrayView entry);
    // The selected entries joined by CR LF; nothing when none is selected.
    std::optional<QByteArray> joinSelected() const;

private:
    TEntryListBox &view;
    EntryListModel &model;
};
