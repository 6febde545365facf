// SPDX-License-Identifier: MIT
#include "TabRows.h"

#include <algorithm>

TabRows layoutTabRows(const std::vector<int> &widths, int available, int selected)
{
    TabRows rows;
    rows.tabs.resize(widths.size());
    if (widths.empty())
        return rows;

    // Fill the rows in reading order; firsts[r] is the first tab of row r.
    std::vector<size_t> firsts{0};
    int used = 0;
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i > firsts.back() && used + widths[i] > available) {
            firsts.push_back(i);
            used = 0;
        }
        used += widths[i];
    }
    rows.rowCount = int(firsts.size());
    firsts.push_back(widths.size());

    const size_t selectedTab = std::clamp<size_t>(size_t(std::max(selected, 0)), 0, widths.size() - 1);
    const int selectedRow = int(std::upper_bound(firsts.begin(), firsts.end(), selectedTab) - firsts.begin()) - 1;

    for (int r = 0; r < rows.rowCount; ++r) {
        const size_t first = firsts[r];
        const size_t end = firsts[r + 1];
        int natural = 0;
        for (size_t i = first; i < end; ++i)
            natural += widths[i];
        // Shares of the spare width, the remainder one pixel each to the first tabs.
        const int spare = rows.rowCount > 1 ? std::max(available - natural, 0) : 0;
        const int count = int(end - first);
        // The selected row goes to the bottom; the rows after it wrap to the top.
        const int place = (r - selectedRow - 1 + rows.rowCount) % rows.rowCount;
        int left = 0;
        for (size_t i = first; i < end; ++i) {
            const int k = int(i - first);
            const int width = widths[i] + spare / count + (k < spare % count ? 1 : 0);
            rows.tabs[i] = {place, left, width};
            left += width;
        }
    }
    return rows;
}
