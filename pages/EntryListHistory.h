// SPDX-License-Identifier: MIT
#pragma once

#include "EntryListProcedures.h"

#include <utility>
#include <vector>

// The changes made to one list while the program runs, to take back and make
// again. A step keeps only what changed: the one run of entries that differs
// between before and after, or, for a new order of the same entries, those
// that moved and where to; the flags that changed other than with their
// entries; and the current item on both sides. The history holds one
// selection whole, the one after its last step, and each step how the
// selection differs from the step before, so a long list with many small
// changes holds no copies of itself, its order or its selection.
class EntryListHistory {
public:
    // Notes a change; a new change drops what was taken back. Nothing is noted
    // when the entries did not change.
    void record(const EntryListState &before, const EntryListState &after);
    // The same for a new order of the entries, which keeps no entry's text;
    // equal entries that only traded places are no change.
    void record(const EntryListState &before, const Reordering &after);
    // The same for entries appended, selection and current item unchanged.
    void recordAppend(const EntryListState &before, const EntryArray &entries);

    // Forgets every step, as when the list is replaced as a whole.
    void clear();

    bool canUndo() const { return !undoSteps.empty(); }
    bool canRedo() const { return !redoSteps.empty(); }
    // The list as it was before the last change, from the list as it is.
    EntryListState undo(const EntryListState &now);
    // The list as it was after the change last taken back.
    EntryListState redo(const EntryListState &now);

    // What the history holds, in bytes of entries, places and flags, a step's
    // own fixed size aside. Only the tests and the benchmark ask: they hold
    // each step to the size of what it changed.
    qsizetype storedBytes() const;

private:
    // First and last place of each run, as the list's rows number them.
    using Runs = std::vector<std::pair<qint32, qint32>>;
    struct Step {
        qsizetype begin = 0;
        EntryArray removed;                // the run as it was before
        EntryArray inserted;               // the run as it is after
        std::vector<bool> removedSelected; // its flags before; the new entries come unselected
        // For a new order instead: each entry that moved, its place before
        // and after; the others kept their order.
        std::vector<std::pair<qint32, qint32>> moves;
        // The flags after that are not those their entries brought along.
        Runs flipped;
        // The flags the user changed between the step before and this one.
        Runs flippedBetween;
        qsizetype currentBefore = -1;
        qsizetype currentAfter = -1;
    };

    void push(Step step, const EntryListState &before, const std::vector<bool> &selectedAfter, qsizetype currentAfter);
    static EntryArray entriesAfter(const Step &step, const EntryArray &before);
    static EntryArray entriesBefore(const Step &step, const EntryArray &after);
    static std::vector<bool> flagsAfter(const Step &step, const std::vector<bool> &before);
    static std::vector<bool> flagsBefore(const Step &step, const std::vector<bool> &after);

    std::vector<Step> undoSteps;
    std::vector<Step> redoSteps;
    // The flags after the last step not taken back; once every step is taken
    // back, before the first.
    std::vector<bool> selected;
};
