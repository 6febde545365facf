// SPDX-License-Identifier: MIT
#include "EntryRowLine.h"

#include <QFontMetricsF>

#include <cmath>

namespace {

// A device coordinate that misses a whole pixel by rounding noise only.
constexpr qreal noise = 1e-6;

} // namespace

EntryRowLine::EntryRowLine(const QFontMetricsF &metrics, qreal devicePixelRatio)
    : above(qRound(metrics.ascent() * devicePixelRatio) + 1)
    , below(static_cast<int>(std::ceil(metrics.descent() * devicePixelRatio - noise)))
    , ratio(devicePixelRatio)
{
}

int EntryRowLine::rowHeight(int declared) const
{
    // A row that starts between two screen pixels loses the part of one.
    const bool startsBetweenPixels = ratio != std::floor(ratio);
    const int devicePixels = above + below + (startsBetweenPixels ? 1 : 0);
    return std::max(declared, static_cast<int>(std::ceil(devicePixels / ratio - noise)));
}

qreal EntryRowLine::baseline(qreal top) const
{
    return std::ceil(top - noise) + above;
}
