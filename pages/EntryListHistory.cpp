// SPDX-License-Identifier: MIT
#include "EntryListHistory.h"

#include <numeric>

namespace {

EntryArray slice(const EntryArray &entries, qsizetype begin, qsizetype end)
{
    EntryArray run;
    if (begin < end)
        run.reserve(end - begin, entries.at(end - 1).end() - entries.at(begin).begin());
    for (qsizetype i = begin; i < end; ++i)
        run.append(entries.at(i));
    return run;
}

} // namespace

EntryListHistory::Selection EntryListHistory::selectionOf(const std::vector<bool> &selected, qsizetype current)
{
    return {selectedRuns(selected), current};
}

void EntryListHistory::record(const EntryListState &before, const EntryListState &after)
{
    const EntryArray &a = before.entries;
    const EntryArray &b = after.entries;
    qsizetype begin = 0;
    while (begin < a.size() && begin < b.size() && a.at(begin) == b.at(begin))
        ++begin;
    qsizetype endA = a.size();
    qsizetype endB = b.size();
    while (endA > begin && endB > begin && a.at(endA - 1) == b.at(endB - 1)) {
        --endA;
        --endB;
    }
    if (begin == endA && begin == endB)
        return;
    push({begin, slice(a, begin, endA), slice(b, begin, endB), {}, selectionOf(before.selected, before.current),
          selectionOf(after.selected, after.current)});
}

void EntryListHistory::recordAppend(const EntryListState &before, const EntryArray &entries)
{
    if (entries.isEmpty())
        return;
    const Selection unchanged = selectionOf(before.selected, before.current);
    push({before.entries.size(), {}, entries, {}, unchanged, unchanged});
}

void EntryListHistory::record(const EntryListState &before, const Reordering &after)
{
    Step step{0, {}, {}, {}, selectionOf(before.selected, before.current), selectionOf(after.selected, after.current)};
    const std::vector<qsizetype> &order = after.order;
    for (size_t place = 0; place < order.size(); ++place)
        if (order[place] != qsizetype(place))
            step.moves.emplace_back(qint32(place), qint32(order[place]));
    if (!step.moves.empty())
        push(std::move(step));
}

void EntryListHistory::push(Step step)
{
    undoSteps.push_back(std::move(step));
    redoSteps.clear();
}

namespace {

void select(EntryListState &list, const std::vector<std::pair<qsizetype, qsizetype>> &runs, qsizetype current)
{
    const auto count = list.entries.size();
    list.selected.assign(static_cast<size_t>(count), false);
    for (const auto &[first, last] : runs)
        for (qsizetype i = first; i <= last && i < count; ++i)
            list.selected[static_cast<size_t>(i)] = true;
    list.current = current < count ? current : -1;
}

} // namespace

EntryListState EntryListHistory::replaced(const EntryListState &now, qsizetype begin, qsizetype count,
                                          const EntryArray &run, const Selection &selection)
{
    EntryListState result;
    result.entries.reserve(now.entries.size() - count + run.size(), now.entries.totalBytes() + run.totalBytes());
    for (qsizetype i = 0; i < begin; ++i)
        result.entries.append(now.entries.at(i));
    for (qsizetype i = 0; i < run.size(); ++i)
        result.entries.append(run.at(i));
    for (qsizetype i = begin + count; i < now.entries.size(); ++i)
        result.entries.append(now.entries.at(i));
    select(result, selection.runs, selection.current);
    return result;
}

// Forward puts each moved entry where it went; back returns it whence it came.
EntryListState EntryListHistory::reordered(const EntryListState &now, const Step &step, bool forward)
{
    std::vector<qsizetype> source(static_cast<size_t>(now.entries.size()));
    std::iota(source.begin(), source.end(), 0);
    for (const auto &[place, from] : step.moves) {
        if (forward)
            source[size_t(place)] = from;
        else
            source[size_t(from)] = place;
    }
    EntryListState result;
    result.entries.reserve(now.entries.size(), now.entries.totalBytes());
    for (const qsizetype index : source)
        result.entries.append(now.entries.at(index));
    const Selection &selection = forward ? step.after : step.before;
    select(result, selection.runs, selection.current);
    return result;
}

void EntryListHistory::clear()
{
    undoSteps.clear();
    redoSteps.clear();
}

// Takes the last step of one stack, applies it back or forward to the list
// as it is now, and puts it on the other stack.
EntryListState EntryListHistory::take(std::vector<Step> &from, std::vector<Step> &to, const EntryListState &now,
                                      bool forward)
{
    if (from.empty())
        return now;
    Step step = std::move(from.back());
    from.pop_back();
    EntryListState result = !step.moves.empty() ? reordered(now, step, forward)
                            : forward ? replaced(now, step.begin, step.removed.size(), step.inserted, step.after)
                                      : replaced(now, step.begin, step.inserted.size(), step.removed, step.before);
    to.push_back(std::move(step));
    return result;
}

EntryListState EntryListHistory::undo(const EntryListState &now)
{
    return take(undoSteps, redoSteps, now, false);
}

EntryListState EntryListHistory::redo(const EntryListState &now)
{
    return take(redoSteps, undoSteps, now, true);
}

qsizetype EntryListHistory::storedBytes() const
{
    qsizetype bytes = 0;
    const auto of = [](const Step &step) {
        return step.removed.totalBytes() + step.inserted.totalBytes()
               + qsizetype(sizeof(qsizetype)) * (step.removed.size() + step.inserted.size())
               + qsizetype(sizeof(std::pair<qint32, qint32>)) * qsizetype(step.moves.size())
               + qsizetype(2 * sizeof(qsizetype)) * qsizetype(step.before.runs.size() + step.after.runs.size());
    };
    for (const Step &step : undoSteps)
        bytes += of(step);
    for (const Step &step : redoSteps)
        bytes += of(step);
    return bytes;
}
