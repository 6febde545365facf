// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>

#include <array>

// The geometry the layout rules read and write, each control in its
// parent's coordinates. Pages 1 to 3 share one shape.
struct ListPageLayout {
    QSize page;
    std::array<QRect, 6> buttons; // Add, Edit, Del, Cw, Up, Down
    QRect list;
};

struct PageLayout {
    std::array<ListPageLayout, 3> listPages;
    QRect memo1;      // on page 3
    QSize page4;
    QRect listBox4;
    QSize page5;
    QRect groupBox1;
    QRect monthList;  // inside groupBox1
    QRect calendar;   // inside groupBox1
};

// The main window's outer size as declared, and the smallest it may become.
inline constexpr QSize declaredWindowSize{290, 240};
inline constexpr QSize minimumWindowSize{290, 240};

// Fits the pages' controls to the pages' sizes, step by step in the fixed
// order: each step reads the values the steps before it have set.
void applyLayoutRules(PageLayout &layout);
