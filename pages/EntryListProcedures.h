// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <utility>
#include <vector>

// An Entry list's texts with their selection flags and the current item.
struct EntryListState {
    EntryArray entries;
    std::vector<bool> selected;
    qsizetype current = -1;
};

// A new order of a list's own entries: the entry that comes to each place
// (by its index before), with the new flags and current item.
struct Reordering {
    std::vector<qsizetype> order;
    std::vector<bool> selected;
    qsizetype current = -1;
};

// The runs of selected entries, first and last of each, in list order.
std::vector<std::pair<qsizetype, qsizetype>> selectedRuns(const std::vector<bool> &selected);
// How many runs there are, without listing them.
size_t selectedRunCount(const std::vector<bool> &selected);

// The list procedures shared by the list pages. Each computes its result in
// one pass, as the step-by-step walks over the list would leave it.
namespace EntryListProcedures {

// The list in a new order.
EntryListState reordered(const EntryListState &list, const Reordering &reordering);

// Removes every selected entry; the others keep their order and flags. The
// current item stays on its entry, or goes to the next one left.
EntryListState deleteSelected(const EntryListState &list);

// Each selected entry moves up one place and stays selected, the entry above
// it comes down unselected. Nothing moves when the first entry is selected.
// The current item moves with its entry.
Reordering moveUpOrder(const EntryListState &list);
EntryListState moveUp(const EntryListState &list);

// The mirror of moveUp; nothing moves when the last entry is selected.
Reordering moveDownOrder(const EntryListState &list);
EntryListState moveDown(const EntryListState &list);

// The end of an edit: the entry at `index` is replaced by `entry` and so
// unselected, and the entry after it, if any, is marked selected. The
// current item stays where it is.
EntryListState replaceAndSelectNext(const EntryListState &list, qsizetype index, QByteArrayView entry);

// The drag of the selected entries: they leave their places and come back as
// one block, in their order, before the entry at `row` (at the end when `row`
// is the count; a selected entry there counts as left, so the block goes
// before the next one that stays). They stay selected, the others are not.
// The current item stays on its entry when it is one of them, and goes to the
// first of them otherwise. Nothing changes when none is selected.
Reordering moveSelectedToOrder(const EntryListState &list, qsizetype row);
EntryListState moveSelectedTo(const EntryListState &list, qsizetype row);

// The selected entries in list order, joined by CR LF.
QByteArray joinSelected(const EntryListState &list);

} // namespace EntryListProcedures
