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

} // namespace

QRect withinReach(const QRect &outer, const QList<ScreenArea> &screens)
{
    const QRect caption(outer.topLeft(), QSize(outer.width(), std::min(outer.height(), captionGrip)));
    const bool reachable = std::any_of(screens.begin(), screens.end(),
                                       [&](const ScreenArea &screen) { return screen.geometry.intersects(caption); });
    if (reachable || screens.isEmpty())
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
