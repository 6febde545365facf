// SPDX-License-Identifier: MIT
#include "EntryListHistory.h"

namespace {

EntryArray slice(const EntryArray &entries, qsizetype begin, qsizetype end)
{
    EntryArray run;
    for (qsizetype i = begin; i < end; ++i)
        run.append(entries.at(i));
    return run;
}

} // namespace

EntryListHistory::Selection EntryListHistory::selectionOf(const EntryListState &list)
{
    Selection selection;
    selection.current = list.current;
    const auto count = static_cast<qsizetype>(list.selected.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (!list.selected[static_cast<size_t>(i)])
            continue;
        if (!selection.runs.empty() && selection.runs.back().second == i - 1)
            selection.runs.back().second = i;
        else
            selection.runs.emplace_back(i, i);
    }
    return selection;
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
    undoSteps.push_back({begin, slice(a, begin, endA), slice(b, begin, endB), selectionOf(before), selectionOf(after)});
    redoSteps.clear();
}

EntryListState EntryListHistory::apply(const EntryListState &now, qsizetype begin, qsizetype replaced,
                                       const EntryArray &run, const Selection &selection)
{
    EntryListState result;
    const qsizetype count = now.entries.size() - replaced + run.size();
    result.entries.reserve(count, now.entries.totalBytes() + run.totalBytes());
    for (qsizetype i = 0; i < begin; ++i)
        result.entries.append(now.entries.at(i));
    for (qsizetype i = 0; i < run.size(); ++i)
        result.entries.append(run.at(i));
    for (qsizetype i = begin + replaced; i < now.entries.size(); ++i)
        result.entries.append(now.entries.at(i));
    result.selected.assign(static_cast<size_t>(count), false);
    for (const auto &[first, last] : selection.runs)
        for (qsizetype i = first; i <= last && i < count; ++i)
            result.selected[static_cast<size_t>(i)] = true;
    result.current = selection.current < count ? selection.current : -1;
    return result;
}

EntryListState EntryListHistory::undo(const EntryListState &now)
{
    if (undoSteps.empty())
        return now;
    Step step = std::move(undoSteps.back());
    undoSteps.pop_back();
    EntryListState result = apply(now, step.begin, step.inserted.size(), step.removed, step.before);
    redoSteps.push_back(std::move(step));
    return result;
}

EntryListState EntryListHistory::redo(const EntryListState &now)
{
    if (redoSteps.empty())
        return now;
    Step step = std::move(redoSteps.back());
    redoSteps.pop_back();
    EntryListState result = apply(now, step.begin, step.removed.size(), step.inserted, step.after);
    undoSteps.push_back(std::move(step));
    return result;
}

qsizetype EntryListHistory::storedBytes() const
{
    qsizetype bytes = 0;
    const auto of = [](const Step &step) {
        return step.removed.totalBytes() + step.inserted.totalBytes()
               + qsizetype(sizeof(qsizetype)) * (step.removed.size() + step.inserted.size())
               + qsizetype(2 * sizeof(qsizetype)) * qsizetype(step.before.runs.size() + step.after.runs.size());
    };
    for (const Step &step : undoSteps)
        bytes += of(step);
    for (const Step &step : redoSteps)
        bytes += of(step);
    return bytes;
}
