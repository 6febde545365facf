// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "FrameExtentsWatch.h"

#include <functional>
#include <optional>

class QWidget;

// Sizes and places a top-level window by its outer bounds, frame and caption
// included. The frame is known only once the window manager has framed the
// shown window: until then the window is placed by its frame's corner and
// takes the outer size as its own, and when the frame is known the size is
// made good. Some window managers (KWin) show the window before they tell
// its frame: the outer bounds are made good again when they do, as long as
// the window keeps the size it was given. The frame of the normal state is
// followed from then on; a frame read in the middle of a change of state is
// made good when the window manager announces the new one.
class OuterFrame : public QObject {
public:
    // The minimum outer size, if any, is kept whatever the frame.
    OuterFrame(QWidget &window, QSize minimumOuterSize = {});

    void setOuterSize(QSize size);
    void setOuterPosition(QPoint position);
    // Runs the action once the window is framed in the normal state, at once
    // when it already is.
    void whenFramed(std::function<void()> action);
    // Whether an action still waits for the frame.
    bool awaitingFrame() const { return bool(pendingAction); }

    // The outer bounds of the normal state: as they were set while the window
    // was never framed in the normal state, as the window has them otherwise.
    QRect normalBounds() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool framed() const;
    void follow();
    void followSoon();
    void keepMinimum();
    struct AppliedBounds {
        QSize outerSize;
        std::optional<QPoint> outerPosition;
        QMargins frame;
    };
    void apply(const AppliedBounds &bounds);

    QWidget &window;
    QSize minimumOuterSize;
    QMargins normalFrame;
    std::optional<QSize> pendingSize;
    // The outer bounds last applied and the frame they were applied for.
    std::optional<AppliedBounds> applied;
    std::optional<QPoint> pendingPosition;
    std::function<void()> pendingAction;
    // The size the window had while maximized or full screen.
    std::optional<QSize> sizeOutsideNormal;
    bool followScheduled = false;
    FrameExtentsWatch frameExtents;
};
