// SPDX-License-Identifier: MIT
#include "ReachablePlace.h"

#include <algorithm>
#include <limits>

namespace {

// Squared distance between the nearest points of two rectangles.
qint64 distance(const QRect &a, const QRect &b)
{
    const qint64 dx = std::max<qint64>({0, qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy = std::max<qint64>({0, qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

// A screen in its own pixels: its corner as Qt has it, its size scaled.
QRect screenPixels(const ScreenArea &screen)
{
    return {screen.geometry.topLeft(), screen.geometry.size() * screen.scale};
}

// Where the screen shows bounds of its own, in its pixels.
QRect inScreenPixels(const QRect &bounds, const ScreenArea &screen)
{
    const QPoint corner = screen.geometry.topLeft();
    return {corner + (bounds.topLeft() - corner) * screen.scale, bounds.size() * screen.scale};
}

// The screen by whose scale Qt maps a window, as Qt picks it both ways: the
// one the window's middle is on, else the last one it touches.
template <typename Area>
const ScreenArea *screenOf(const QRect &bounds, const QList<ScreenArea> &screens, Area area)
{
    const ScreenArea *touched = nullptr;
    for (const ScreenArea &screen : screens) {
        if (area(screen).contains(bounds.center()))
            return &screen;
        if (area(screen).intersects(bounds))
            touched = &screen;
    }
    return touched;
}

// Whether Qt reads the bounds back by the scale it shows them with.
bool readBackAsShown(const QRect &outer, const QList<ScreenArea> &screens)
{
    const ScreenArea *shownBy = screenOf(outer, screens, [](const ScreenArea &screen) { return screen.geometry; });
    return !shownBy || screenOf(inScreenPixels(outer, *shownBy), screens, screenPixels) == shownBy;
}

} // namespace

QRect withinReach(const QRect &outer, const QList<ScreenArea> &screens)
{
    const QRect caption(outer.topLeft(), QSize(outer.width(), std::min(outer.height(), captionGrip)));
    const bool reachable = std::any_of(screens.begin(), screens.end(),
                                       [&](const ScreenArea &screen) { return screen.geometry.intersects(caption); });
    if ((reachable && readBackAsShown(outer, screens)) || screens.isEmpty())
        return outer;

    const auto nearest = std::min_element(screens.begin(), screens.end(), [&](const ScreenArea &a, const ScreenArea &b) {
        return distance(outer, a.available) < distance(outer, b.available);
    });
    const QRect area = nearest->available;
    // Wholly inside where it fits; a window larger than the area keeps its
    // caption's left end in reach.
    const int left = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int top = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    return QRect(QPoint(left, top), outer.size());
}
