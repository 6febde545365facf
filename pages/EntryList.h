// SPDX-License-Identifier: MIT
#pragma once

#include "EntryListHistory.h"
#include "EntryListProcedures.h"

#include <functional>
#include <optional>

class EntryListModel;
class TEntryListBox;

// An Entry list as the pages see it: the entries in the model, the selection
// flags and the current item in the view's selection model. Every change is
// applied in one batch, so lists of any length stay fast, and noted in the
// list's history, so that it can be taken back and made again. Under a
// filter the list is still the whole list: an entry the filter hides is
// never selected, so what the user does works on the entries shown.
class EntryList {
public:
    EntryList(TEntryListBox &view, EntryListModel &model);
    // Its connections to the view hold this list.
    Q_DISABLE_COPY_MOVE(EntryList)

    qsizetype count() const;
    // The list's caret, -1 when there is none.
    qsizetype currentIndex() const;
    // The first entry the filter shows, -1 when it shows none.
    qsizetype firstShown() const;
    bool hasSelection() const;
    QByteArrayView entryAt(qsizetype index) const;

    EntryListState state() const;
    // Shows a new state in one batch.
    void apply(EntryListState state);

    // The new entries come last, unselected, and into view: a filter goes.
    void append(QByteArrayView entry);
    void append(const EntryArray &entries);

    // Asks whether the selected entries are to be deleted; an empty list asks
    // nothing and answers no.
    bool confirmDelete() const;

    void deleteSelected();
    // Moves do nothing under a filter: the neighbour on screen is not the
    // neighbour in the list.
    void moveUp();
    void moveDown();
    // Under a filter the entry marked is the next one shown.
    void replaceAndSelectNext(qsizetype index, QByteArrayView entry);
    // The selected entries, as one block, before the entry at `row`.
    void moveSelectedTo(qsizetype row);
    // The entry alone selected, and the current item; the program's own change.
    void selectOnly(qsizetype row);

    // Take back the last change and make it again, selection and current
    // item with it; whether there was one.
    bool undo();
    bool redo();

    // The selected entries joined by CR LF; nothing when none is selected.
    std::optional<QByteArray> joinSelected() const;

private:
    // Shows the entries that contain `text`, all for an empty one; the
    // entries shown keep their flags and the caret.
    void setFilter(const QString &text);
    // Runs a procedure on the list, notes the change and shows the result.
    void change(const std::function<EntryListState(const EntryListState &)> &procedure);
    // The same for a procedure that only puts the entries in a new order.
    void reorder(const std::function<Reordering(const EntryListState &)> &procedure);
    bool carrySelection(const EntryListState &before, const Reordering &reordering);
    // Tells the view what the history now holds.
    void tellHistory();

    TEntryListBox &view;
    EntryListModel &model;
    EntryListHistory history;
    bool changing = false; // while the list changes the model itself
};
