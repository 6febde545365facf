// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <QString>

#include <vector>

// A text as a find compares it: width and case no longer count, so "^"
// finds "＾" and "w" finds "Ｗ" (compatibility composition, then case folding).
QString foldedForFind(QStringView text);

// Finds the entries of a list that contain a text. The entries are decoded
// and folded once, at the first find after they changed, into one buffer; a
// find that only adds to the text looks among the entries the last one found.
class EntryFinder {
public:
    // The indexes of the entries whose whole text holds `text`, in list order.
    std::vector<int> find(const EntryArray &entries, const QString &text);
    // Folds the entries now, if they are not yet, so the first find is quick.
    void prepare(const EntryArray &entries);
    // The entries changed: what was folded and found no longer holds.
    void forget();

private:
    void fold(const EntryArray &entries);
    QStringView foldedEntry(qsizetype index) const;

    QString folded;
    std::vector<qsizetype> ends;
    bool isFolded = false;
    QString lastText;
    std::vector<int> lastFound;
};
