// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <QString>

#include <vector>

// A text as a find compares it: width and case no longer count, so "^"
// finds "＾" and "w" finds "Ｗ".
QString foldedForFind(QStringView text);

// Finds the entries of a list that contain a text. Each entry is decoded and
// folded once, at the first find after the entries changed; a find that only
// adds to the text looks among the entries the last one found.
class EntryFinder {
public:
    // The indexes of the entries whose whole text holds `text`, in list order.
    std::vector<int> find(const EntryArray &entries, const QString &text);
    // The entries changed: what was folded and found no longer holds.
    void forget();

private:
    std::vector<QString> folded;
    QString lastText;
    std::vector<int> lastFound;
};
