// SPDX-License-Identifier: MIT
#include "EntryListHistory.h"

#include <algorithm>

namespace {

using Runs = std::vector<std::pair<qint32, qint32>>;
using Moves = std::vector<std::pair<qint32, qint32>>;

// Copies the entries from begin up to but not including end; an empty or reversed range gives an
// empty list.
EntryArray slice(const EntryArray &entries, qsizetype begin, qsizetype end)
{
    EntryArray run;
    // Reserves the entry count and the byte span from the first entry's start to the last entry's
    // end before appending.
    if (begin < end)
        run.reserve(end - begin, entries.at(end - 1).end() - entries.at(begin).begin());
    for (qsizetype i = begin; i < end; ++i)
        run.append(entries.at(i));
    return run;
}

// The entries with `count` of them from `begin` on replaced by the run.
EntryArray spliced(const EntryArray &entries, qsizetype begin, qsizetype count, const EntryArray &run)
{
    EntryArray result;
    result.reserve(entries.size() - count + run.size(), entries.totalBytes() + run.totalBytes());
    for (qsizetype i = 0; i < begin; ++i)
        result.append(entries.at(i));
    for (qsizetype i = 0; i < run.size(); ++i)
        result.append(run.at(i));
    for (qsizetype i = begin + count; i < entries.size(); ++i)
        result.append(entries.at(i));
    return result;
}

std::vector<bool> spliced(const std::vector<bool> &flags, qsizetype begin, qsizetype count,
                          const std::vector<bool> &run)
{
    std::vector<bool> result(flags.begin(), flags.begin() + begin);
    result.insert(result.end(), run.begin(), run.end());
    result.insert(result.end(), flags.begin() + begin + count, flags.end());
    return result;
}

// The places where two sets of flags of one list differ.
Runs differing(const std::vector<bool> &a, const std::vector<bool> &b)
{
    Runs runs;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        const auto place = qint32(i);
        // Neighbouring differences widen the last run instead of starting a new one: 0110 against
        // 0011 gives (1,1) and (3,3), while 0000 against 0110 gives the single run (1,2).
        if (!runs.empty() && runs.back().second == place - 1)
            runs.back().second = place;
        else
            runs.emplace_back(place, place);
    }
    return runs;
}

// Toggles every place of each inclusive run, so flipping a by differing(a, b) turns it into b, and
// flipping b turns it into a.
void flip(std::vector<bool> &flags, const Runs &runs)
{
    for (const auto &[first, last] : runs)
        for (qint32 i = first; i <= last; ++i)
            flags[size_t(i)] = !flags[size_t(i)];
}

// The fewest entries whose moving makes the new order: all but the longest
// run of entries that kept their order among themselves.
Moves movesOf(const std::vector<qsizetype> &order)
{
    // For each length, the place that ends the rising run of that length
    // with the smallest entry; and the place before each in its run.
    std::vector<qint32> ends;
    std::vector<qint32> previous(order.size(), -1);
    for (size_t place = 0; place < order.size(); ++place) {
        // Binary search for the first length whose ending entry is not smaller than this one; this
        // place then extends the run one length shorter.
        const auto at = std::lower_bound(ends.begin(), ends.end(), order[place],
                                         [&](qint32 end, qsizetype entry) { return order[size_t(end)] < entry; });
        if (at != ends.begin())
            previous[place] = *(at - 1);
        // A new longest run grows ends; otherwise this place becomes the smaller ending for that
        // length. For order 1 2 0, places 0 and 1 give ends [0,1], and place 2 with entry 0
        // replaces ends[0].
        if (at == ends.end())
            ends.push_back(qint32(place));
        else
            *at = qint32(place);
    }
    std::vector<bool> stays(order.size(), false);
    // Walks back from the end of the longest run; for order 1 2 0 that marks places 1 and 0 as
    // staying.
    for (qint32 place = ends.empty() ? -1 : ends.back(); place >= 0; place = previous[size_t(place)])
        stays[size_t(place)] = true;
    Moves moves;
    // Each pair is an entry's old index and its new place: order 1 2 0 gives the single move
    // (0,2).
    for (size_t place = 0; place < order.size(); ++place)
        if (!stays[place])
            moves.emplace_back(qint32(order[place]), qint32(place));
    return moves;
}

// For each place in the other order, the entry's place in this one: forward
// puts each moved entry where it went, back whence it came; the others fill
// the places left in their order.
std::vector<qint32> sources(size_t count, const Moves &moves, bool forward)
{
    std::vector<qint32> source(count, -1);
    std::vector<bool> taken(count, false);
    for (const auto &[from, to] : moves) {
        source[size_t(forward ? to : from)] = forward ? from : to;
        taken[size_t(forward ? from : to)] = true;
    }
    qint32 next = 0;
    for (qint32 &place : source) {
        if (place >= 0)
            continue;
        // Places the moves did not fill take the untaken indexes in rising order. With the move
        // (0,2) and three entries, forward gives 1 2 0 and back gives 2 0 1, which picks the first
        // order out of 1 2 0.
        while (taken[size_t(next)])
            ++next;
        place = next++;
    }
    return source;
}

EntryArray picked(const EntryArray &entries, const std::vector<qint32> &source)
{
    EntryArray result;
    result.reserve(entries.size(), entries.totalBytes());
    for (const qint32 place : source)
        result.append(entries.at(place));
    return result;
}

std::vector<bool> picked(const std::vector<bool> &flags, const std::vector<qint32> &source)
{
    std::vector<bool> result(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        result[i] = flags[size_t(source[i])];
    return result;
}

// Flags as packed bits rounded up to whole bytes: nine flags take two.
qsizetype flagBytes(size_t count)
{
    return qsizetype((count + 7) / 8);
}

} // namespace

// A step holds either moves, for a reordering, or a splice of removed and inserted entries at
// begin; a reordering step has at least one move, since record stores none for an order that
// changes no entry.
EntryArray EntryListHistory::entriesAfter(const Step &step, const EntryArray &before)
{
    return !step.moves.empty() ? picked(before, sources(size_t(before.size()), step.moves, true))
                               : spliced(before, step.begin, step.removed.size(), step.inserted);
}

EntryArray EntryListHistory::entriesBefore(const Step &step, const EntryArray &after)
{
    return !step.moves.empty() ? picked(after, sources(size_t(after.size()), step.moves, false))
                               : spliced(after, step.begin, step.inserted.size(), step.removed);
}

// The flags each entry brings along; a new entry comes unselected.
std::vector<bool> EntryListHistory::flagsAfter(const Step &step, const std::vector<bool> &before)
{
    return !step.moves.empty()
               ? picked(before, sources(before.size(), step.moves, true))
               : spliced(before, step.begin, step.removed.size(), std::vector<bool>(size_t(step.inserted.size())));
}

// Undoing a splice gives the removed entries back their own saved flags.
std::vector<bool> EntryListHistory::flagsBefore(const Step &step, const std::vector<bool> &after)
{
    return !step.moves.empty() ? picked(after, sources(after.size(), step.moves, false))
                               : spliced(after, step.begin, step.inserted.size(), step.removedSelected);
}

// Keeps only the part that differs, after trimming the common start and end: x y z to x w z stores
// begin 1, removed y and inserted w.
void EntryListHistory::record(const EntryListState &before, const EntryListState &after)
{
    const EntryArray &a = before.entries;
    const EntryArray &b = after.entries;
    qsizetype begin = 0;
    while (begin < a.size() && begin < b.size() && a.at(begin) == b.at(begin))
        ++begin;
    qsizetype endA = a.size();
    qsizetype endB = b.size();
    // The end trim stops at begin, so the two trims never overlap: x x to x gives begin 1 and
    // removes the second x.
    while (endA > begin && endB > begin && a.at(endA - 1) == b.at(endB - 1)) {
        --endA;
        --endB;
    }
    // Equal entries record no step, even if the selection or caret changed.
    if (begin == endA && begin == endB)
        return;
    Step step;
    step.begin = begin;
    step.removed = slice(a, begin, endA);
    step.inserted = slice(b, begin, endB);
    step.removedSelected.assign(before.selected.begin() + begin, before.selected.begin() + endA);
    push(std::move(step), before, after.selected, after.current);
}

// The entries go after the last one, unselected, and the caret stays where it was.
void EntryListHistory::recordAppend(const EntryListState &before, const EntryArray &entries)
{
    if (entries.isEmpty())
        return;
    Step step;
    step.begin = before.entries.size();
    step.inserted = entries;
    std::vector<bool> selectedAfter = before.selected;
    selectedAfter.resize(selectedAfter.size() + size_t(entries.size()), false);
    push(std::move(step), before, selectedAfter, before.current);
}

void EntryListHistory::record(const EntryListState &before, const Reordering &after)
{
    // Equal entries trading places change nothing to take back.
    const std::vector<qsizetype> &order = after.order;
    bool changed = false;
    // Stops at the first place whose entry both moved and differs from the one that was there.
    for (size_t place = 0; place < order.size() && !changed; ++place)
        changed = order[place] != qsizetype(place)
                  && before.entries.at(order[place]) != before.entries.at(qsizetype(place));
    if (!changed)
        return;
    Step step;
    step.moves = movesOf(order);
    push(std::move(step), before, after.selected, after.current);
}

void EntryListHistory::push(Step step, const EntryListState &before, const std::vector<bool> &selectedAfter,
                            qsizetype currentAfter)
{
    // Flipped holds only where the selection after differs from the flags the entries would carry
    // along by themselves.
    step.flipped = differing(flagsAfter(step, before.selected), selectedAfter);
    // The first step has no step before it to return to.
    if (!undoSteps.empty())
        step.flippedBetween = differing(selected, before.selected);
    step.currentBefore = before.current;
    step.currentAfter = currentAfter;
    undoSteps.push_back(std::move(step));
    redoSteps.clear();
    // selected records the flags after the newest step, so the next push can store what changed
    // between steps in flippedBetween; a new step drops everything that could be redone.
    selected = selectedAfter;
}

// Forgets every step and the recorded flags, so the next push stores no flippedBetween.
void EntryListHistory::clear()
{
    undoSteps.clear();
    redoSteps.clear();
    selected = {};
}

EntryListState EntryListHistory::undo(const EntryListState &now)
{
    if (undoSteps.empty())
        return now;
    Step step = std::move(undoSteps.back());
    undoSteps.pop_back();
    // Starts from the recorded flags, not from now, which only supplies the entries; unflipping
    // gives the flags the step carried, and flagsBefore turns them into the flags before it.
    std::vector<bool> flags = selected;
    flip(flags, step.flipped);
    EntryListState result{entriesBefore(step, now.entries), flagsBefore(step, flags), step.currentBefore};
    selected = result.selected;
    // Flipping back the changes made between steps leaves selected as the flags after the step now
    // newest.
    flip(selected, step.flippedBetween);
    redoSteps.push_back(std::move(step));
    return result;
}

EntryListState EntryListHistory::redo(const EntryListState &now)
{
    if (redoSteps.empty())
        return now;
    Step step = std::move(redoSteps.back());
    redoSteps.pop_back();
    // The mirror of undo: restores the flags as they were when the step was recorded, carries them
    // through it, then applies its flips.
    std::vector<bool> flags = selected;
    flip(flags, step.flippedBetween);
    EntryListState result{entriesAfter(step, now.entries), flagsAfter(step, flags), step.currentAfter};
    flip(result.selected, step.flipped);
    selected = result.selected;
    undoSteps.push_back(std::move(step));
    return result;
}

qsizetype EntryListHistory::storedBytes() const
{
    const auto of = [](const Step &step) {
        // An estimate: the texts' bytes, one qsizetype per stored entry, the saved flags as bits
        // and each stored pair.
        const auto pairs = step.moves.size() + step.flipped.size() + step.flippedBetween.size();
        return step.removed.totalBytes() + step.inserted.totalBytes()
               + qsizetype(sizeof(qsizetype)) * (step.removed.size() + step.inserted.size())
               + flagBytes(step.removedSelected.size()) + qsizetype(sizeof(std::pair<qint32, qint32>) * pairs);
    };
    qsizetype bytes = flagBytes(selected.size());
    for (const Step &step : undoSteps)
        bytes += of(step);
    for (const Step &step : redoSteps)
        bytes += of(step);
    return bytes;
}
