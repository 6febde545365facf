// SPDX-License-Identifier: MIT
#include "EntryListProcedures.h"

#include <algorithm>
#include <numeric>

namespace {

// Builds the result from indexes into the list, taking the flags and current item as given. The
// list's whole byte total is reserved, which covers any order that names each entry at most once,
// as the orders built here do.
EntryListState rebuilt(const EntryListState &list, const std::vector<qsizetype> &order, std::vector<bool> selected,
                       qsizetype current)
{
    EntryListState result;
    result.current = current;
    result.entries.reserve(static_cast<qsizetype>(order.size()), list.entries.totalBytes());
    for (qsizetype index : order)
        result.entries.append(list.entries.at(index));
    result.selected = std::move(selected);
    return result;
}

// One step of a move walk: the selected entry at `from` trades places with its
// neighbour at `to`; both are replaced, so both lose their flags, and the
// moved entry is marked selected again.
void trade(std::vector<qsizetype> &order, std::vector<bool> &selected, qsizetype &current, size_t from, size_t to)
{
    // The indexes trade places, not the entries: order still maps each place to an index before,
    // so a later trade in the same walk moves whatever sits at that place now.
    std::swap(order[from], order[to]);
    selected[from] = false;
    selected[to] = true;
    // The current item follows its entry. With current 3, trade(3, 2) makes it 2; with current 2,
    // the unselected neighbour, it becomes 3.
    if (current == static_cast<qsizetype>(from))
        current = static_cast<qsizetype>(to);
    else if (current == static_cast<qsizetype>(to))
        current = static_cast<qsizetype>(from);
}

std::vector<qsizetype> identityOrder(size_t count)
{
    std::vector<qsizetype> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The list's own order, flags and current item: nothing moves.
Reordering unchanged(const EntryListState &list)
{
    // Even when nothing moves, the caller gets a full Reordering, with the order 0 to n-1.
    return {identityOrder(list.selected.size()), list.selected, list.current};
}

} // namespace

std::vector<std::pair<qsizetype, qsizetype>> selectedRuns(const std::vector<bool> &selected)
{
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    const auto count = static_cast<qsizetype>(selected.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (!selected[static_cast<size_t>(i)])
            continue;
        // A selected index right after the last run's end extends that run. Flags 0,1,1,0,1 give
        // the runs (1,2) and (4,4).
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    return runs;
}

size_t selectedRunCount(const std::vector<bool> &selected)
{
    size_t runs = 0;
    for (size_t i = 0; i < selected.size(); ++i)
        runs += selected[i] && (i == 0 || !selected[i - 1]);
    return runs;
}

namespace EntryListProcedures {

EntryListState reordered(const EntryListState &list, const Reordering &reordering)
{
    return rebuilt(list, reordering.order, reordering.selected, reordering.current);
}

EntryListState deleteSelected(const EntryListState &list)
{
    std::vector<qsizetype> order;
    std::vector<bool> selected;
    qsizetype current = -1;
    for (size_t i = 0; i < list.selected.size(); ++i) {
        if (list.selected[i])
            continue;
        const auto index = static_cast<qsizetype>(i);
        // The first kept entry at or after the old current becomes current. With entries 0 to 4, 1
        // and 2 selected and current 2, the kept entries are 0, 3 and 4; 3 is the first past 2, so
        // current becomes place 1.
        if (list.current >= 0 && current < 0 && index >= list.current)
            current = static_cast<qsizetype>(order.size());
        order.push_back(index);
        selected.push_back(false);
    }
    // When every entry from the current one on was deleted, current falls back to the last kept
    // entry, or to -1 when none is left.
    if (list.current >= 0 && current < 0)
        current = static_cast<qsizetype>(order.size()) - 1;
    return rebuilt(list, order, std::move(selected), current);
}

Reordering moveUpOrder(const EntryListState &list)
{
    const size_t count = list.selected.size();
    if (count < 2 || list.selected.front())
        return unchanged(list);
    std::vector<qsizetype> order = identityOrder(count);
    std::vector<bool> selected = list.selected;
    qsizetype current = list.current;
    // The walk goes top down, so a run of selected entries climbs as a block. With flags 0,1,1,
    // trade(1,0) gives order 1,0,2, then trade(2,1) gives 1,2,0 with flags 1,1,0: the unselected
    // entry sinks below the run.
    for (size_t i = 1; i < count; ++i)
        if (selected[i])
            trade(order, selected, current, i, i - 1);
    return {std::move(order), std::move(selected), current};
}

EntryListState moveUp(const EntryListState &list)
{
    return reordered(list, moveUpOrder(list));
}

Reordering moveDownOrder(const EntryListState &list)
{
    const size_t count = list.selected.size();
    if (count < 2 || list.selected.back())
        return unchanged(list);
    std::vector<qsizetype> order = identityOrder(count);
    std::vector<bool> selected = list.selected;
    qsizetype current = list.current;
    // This is the mirror walk: i runs from count-2 down to 0, so each selected entry trades with
    // the place below it, and that place has already been handled.
    for (size_t i = count - 1; i-- > 0;)
        if (selected[i])
            trade(order, selected, current, i, i + 1);
    return {std::move(order), std::move(selected), current};
}

EntryListState moveDown(const EntryListState &list)
{
    return reordered(list, moveDownOrder(list));
}

EntryListState replaceAndSelectNext(const EntryListState &list, qsizetype index, QByteArrayView entry)
{
    // An index outside the list returns the list unchanged.
    if (index < 0 || index >= list.entries.size())
        return list;
    EntryListState result;
    result.current = list.current;
    result.entries.reserve(list.entries.size(), list.entries.totalBytes() + entry.size());
    for (qsizetype i = 0; i < list.entries.size(); ++i)
        result.entries.append(i == index ? entry : list.entries.at(i));
    result.selected = list.selected;
    const auto at = static_cast<size_t>(index);
    // This relies on selected holding one flag per entry, as the copied flags are indexed by the
    // entry's place.
    result.selected[at] = false;
    if (at + 1 < result.selected.size())
        result.selected[at + 1] = true;
    return result;
}

Reordering moveSelectedToOrder(const EntryListState &list, qsizetype row)
{
    const auto count = static_cast<qsizetype>(list.selected.size());
    std::vector<qsizetype> before;
    std::vector<qsizetype> block;
    std::vector<qsizetype> after;
    for (qsizetype i = 0; i < count; ++i)
        (list.selected[static_cast<size_t>(i)] ? block : i < row ? before : after).push_back(i);
    if (block.empty())
        return unchanged(list);

    std::vector<qsizetype> order = std::move(before);
    const auto blockStart = static_cast<qsizetype>(order.size());
    order.insert(order.end(), block.begin(), block.end());
    order.insert(order.end(), after.begin(), after.end());
    std::vector<bool> selected(static_cast<size_t>(count), false);
    std::fill_n(selected.begin() + blockStart, block.size(), true);
    // Current defaults to the block's first place, even when the list had no current item (-1).
    // The loop below overrides it when the old current is inside the block.
    qsizetype current = blockStart;
    for (size_t k = 0; k < block.size(); ++k)
        if (block[k] == list.current)
            current = blockStart + static_cast<qsizetype>(k);
    return {std::move(order), std::move(selected), current};
}

EntryListState moveSelectedTo(const EntryListState &list, qsizetype row)
{
    return reordered(list, moveSelectedToOrder(list, row));
}

QByteArray joinSelected(const EntryListState &list)
{
    QByteArray joined;
    bool first = true;
    // CR LF goes before every selected entry but the first. One selected entry gives its bytes
    // alone, and none gives an empty array.
    for (size_t i = 0; i < list.selected.size(); ++i) {
        if (!list.selected[i])
            continue;
        if (!first)
            joined.append("\r\n", 2);
        joined.append(list.entries.at(static_cast<qsizetype>(i)));
        first = false;
    }
    return joined;
}

} // namespace EntryListProcedures
