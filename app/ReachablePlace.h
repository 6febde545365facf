// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QRect>

// One screen: all of it, and the part that windows may take (without panels),
// in device-independent pixels, and how many of its own pixels make one.
// Qt keeps a scaled screen's corner where the screen has it and scales only
// the rest, so beside screens of other scales its area leaves a gap (or an
// overlap) where the screens themselves meet.
struct ScreenArea {
    QRect geometry;
    QRect available;
    qreal scale = 1;
};

// How tall a caption is at the least, as window managers draw them: the strip
// at the top of the outer bounds by which a window is grabbed.
inline constexpr int captionGrip = 20;

// Where a window with these outer bounds can be reached. Bounds whose caption
// lies, at least in part, on a screen stay exactly as they are, even when the
// rest of the window is off the screens; otherwise (a monitor unplugged, a
// place above the top) the window moves wholly onto the available area of
// the nearest screen, keeping its size. So does a place that Qt cannot give
// back as it was: one whose middle lies between screens of different scales,
// which Qt would show by one screen's scale and then read back by another's.
QRect withinReach(const QRect &outer, const QList<ScreenArea> &screens);
