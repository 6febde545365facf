// SPDX-License-Identifier: MIT
#pragma once

#include "EntryListProcedures.h"

#include <utility>
#include <vector>

// The changes made to one list while the program runs, to take back and make
// again. A step keeps only what changed: the one run of entries that differs
// between before and after (or, for a new order of the same entries, the
// places whose entry changed and where each came from), and the selection on
// both sides as runs of selected entries, so a long list with many small
// changes holds no copies of itself.
class EntryListHistory {
public:
    // Notes a change; a new change drops what was taken back. Nothing is noted
    // when the entries did not change.
    void record(const EntryListState &before, const EntryListState &after);
    // The same for a new order of the entries, which keeps no entry's text.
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

    // What the steps hold, in bytes of entries and runs.
    qsizetype storedBytes() const;

private:
    struct Selection {
        std::vector<std::pair<qsizetype, qsizetype>> runs; // first and last of each run
        qsizetype current = -1;
    };
    struct Step {
        qsizetype begin = 0;
        EntryArray removed;  // the run as it was before
        EntryArray inserted; // the run as it is after
        // For a new order instead: each place whose entry changed, and the
        // place before of the entry that came there.
        std::vector<std::pair<qint32, qint32>> moves;
        Selection before;
        Selection after;
    };

    static Selection selectionOf(const std::vector<bool> &selected, qsizetype current);
    static EntryListState replaced(const EntryListState &now, qsizetype begin, qsizetype count,
                                   const EntryArray &run, const Selection &selection);
    static EntryListState reordered(const EntryListState &now, const Step &step, bool forward);
    void push(Step step);
    static EntryListState take(std::vector<Step> &from, std::vector<Step> &to, const EntryListState &now,
                               bool forward);

    std::vector<Step> undoSteps;
    std::vector<Step> redoSteps;
};
