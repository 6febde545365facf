// SPDX-License-Identifier: MIT
#include "LayoutRules.h"

namespace {

constexpr int margin = 6;

void fitListPage(ListPageLayout &page)
{
    for (QRect &button : page.buttons)
        button.moveLeft(page.page.width() - button.width() - margin);
    // The buttons are placed first, and the list then ends a margin left of the first one. On a
    // page 280 wide, 75-wide buttons land at x 199, and a list starting at x 6 gets width 199 - 6
    // - 6 = 187.
    page.list.setWidth(page.buttons.front().left() - margin - page.list.left());
}

} // namespace

void applyLayoutRules(PageLayout &layout)
{
    for (int i = 0; i < 2; ++i) {
        ListPageLayout &page = layout.listPages[i];
        fitListPage(page);
        // Pages 1 and 2 leave the same gap below the list as above it.
        page.list.setHeight(page.page.height() - 2 * page.list.top());
    }

    ListPageLayout &texts = layout.listPages[2];
    fitListPage(texts);
    // List and preview share the height; with an odd remainder the preview
    // ends one pixel higher, as the integer division leaves it.
    const int half = (texts.page.height() - 2 * texts.list.top()) / 2;
    texts.list.setHeight(half);
    layout.memo1.setWidth(texts.buttons.front().left() - margin - layout.memo1.left());
    layout.memo1.moveTop(texts.list.top() + texts.list.height());
    layout.memo1.setHeight(half);

    // The gap below list box 4 is a fixed 8 pixels, not taken from its top.
    layout.listBox4.setHeight(layout.page4.height() - layout.listBox4.top() - 8);

    // The group box gets equal margins on both sides of page 5, taken from its own left and top.
    layout.groupBox1.setWidth(layout.page5.width() - 2 * layout.groupBox1.left());
    layout.groupBox1.setHeight(layout.page5.height() - 2 * layout.groupBox1.top());
    // The calendar's side gaps inside the group box equal the month list's left offset.
    layout.calendar.setWidth(layout.groupBox1.width() - 2 * layout.monthList.left());
    layout.calendar.setHeight(layout.groupBox1.height() - layout.calendar.top() - layout.monthList.top() + 10);
}
