// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QFontMetricsF;

// Where the one line of a list row goes so that none of its glyphs is cut.
// The ink of a face reaches beyond its ascent (IPA Mincho's ￣ and | by a
// pixel once hinted) and down to its descent; on a scaled screen a row may
// start between two screen pixels.
class EntryRowLine {
public:
    EntryRowLine(const QFontMetricsF &metrics, qreal devicePixelRatio);

    // The height of a row in logical pixels: the declared one, or more when
    // the line needs more.
    int rowHeight(int declared) const;
    // The baseline, in device pixels, of a row whose top lies at `top`
    // device pixels: the first whole screen pixel of the row takes the
    // highest ink.
    qreal baseline(qreal top) const;

private:
    int above; // device pixels of ink above the baseline
    int below; // and from the baseline down
    qreal ratio;
};
