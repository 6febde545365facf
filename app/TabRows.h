// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

// Where one tab stands on a strip of several rows; row 0 is the top row.
struct TabPlace {
    int row = 0;
    int left = 0;
    int width = 0;

    friend bool operator==(const TabPlace &, const TabPlace &) = default;
};

struct TabRows {
    int rowCount = 0;
    std::vector<TabPlace> tabs;
};

// Lays out tabs of the given widths, in order, in as many rows as the
// available width needs: each row takes tabs while they fit, a tab wider than
// the strip gets a row of its own. With more than one row every row is
// stretched to the full width. The row of the selected tab is the bottom row,
// next to the page; the rows keep their order around it (the rows below it
// move to the top).
TabRows layoutTabRows(const std::vector<int> &widths, int available, int selected);
