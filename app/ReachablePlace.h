// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>

// One screen: all of it, and the part that windows may take (without panels).
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// How tall a caption is at the least, as window managers draw them: the strip
// at the top of the outer bounds by which a window is grabbed.
inline constexpr int captionGrip = 20;

// Where a window with these outer bounds can be reached. Bounds whose caption
// lies, at least in part, on a screen stay exactly as they are, even when the
// rest of the window is off the screens; otherwise (a monitor unplugged, a
// place above the top) the window moves wholly onto the available area of
// the nearest screen, keeping its size.
QRect withinReach(const QRect &outer, const QList<ScreenArea> &screens);
