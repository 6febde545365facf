// SPDX-License-Identifier: MIT
#include "OuterFrame.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <utility>

OuterFrame::OuterFrame(QWidget &window, QSize minimumOuterSize)
    : QObject(&window)
    , window(window)
    , minimumOuterSize(minimumOuterSize)
    , frameExtents([this] { followSoon(); })
{
    window.installEventFilter(this);
    if (minimumOuterSize.isValid())
        window.setMinimumSize(minimumOuterSize);
}

void OuterFrame::setOuterSize(QSize size)
{
    pendingSize = size.expandedTo(minimumOuterSize);
    window.resize(pendingSize->shrunkBy(normalFrame));
    follow();
}

// A top-level window's position is its frame's corner, so the window manager
// puts the frame there even before anyone knows how thick it is.
void OuterFrame::setOuterPosition(QPoint position)
{
    pendingPosition = position;
    window.move(position);
}

void OuterFrame::whenFramed(std::function<void()> action)
{
    pendingAction = std::move(action);
    follow();
}

QRect OuterFrame::normalBounds() const
{
    if (pendingSize)
        return {pendingPosition.value_or(window.frameGeometry().topLeft()), *pendingSize};
    // Qt keeps the normal bounds while the window is maximized or minimized.
    return window.normalGeometry().marginsAdded(normalFrame);
}

bool OuterFrame::framed() const
{
    const QWindow *handle = window.windowHandle();
    return handle && handle->isExposed() && window.windowState() == Qt::WindowNoState;
}

void OuterFrame::follow()
{
    if (!framed())
        return;
    // Told of the normal state before the window manager has resized the
    // window out of the maximized one: its frame may still be that state's.
    if (sizeOutsideNormal) {
        if (window.size() == *sizeOutsideNormal)
            return;
        sizeOutsideNormal.reset();
    }
    const QMargins frame = window.windowHandle()->frameMargins();
    // Asked before a larger minimum may resize the window.
    const bool keptAppliedSize = applied && window.size() == applied->outerSize.shrunkBy(applied->frame);
    if (frame != normalFrame) {
        normalFrame = frame;
        // The window manager then stops a drag at the minimum too.
        if (minimumOuterSize.isValid())
            window.setMinimumSize(minimumOuterSize.shrunkBy(frame));
    }
    if (pendingSize) {
        apply({*pendingSize, pendingPosition, frame});
        pendingSize.reset();
        pendingPosition.reset();
    } else if (applied && applied->frame != frame) {
        // A size of the window's own (a drag, a rule of the window manager)
        // is left alone.
        if (keptAppliedSize)
            apply({applied->outerSize, applied->outerPosition, frame});
        else
            applied.reset();
    }
    if (pendingAction)
        std::exchange(pendingAction, nullptr)();
}

// A move comes before the resize that goes with it: the window is compared
// with the size it was given once both have come. An announced frame is
// noted by Qt only after the announcement's event has been seen.
void OuterFrame::followSoon()
{
    if (std::exchange(followScheduled, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            followScheduled = false;
            follow();
        },
        Qt::QueuedConnection);
}

void OuterFrame::apply(const AppliedBounds &bounds)
{
    applied = bounds;
    window.resize(bounds.outerSize.shrunkBy(bounds.frame));
    // A resize asks for the window's place as Qt last heard it, which may
    // predate the frame and so shift the frame by its own thickness; the
    // frame's corner is asked for again after it. Left where the window
    // manager put it by the corner, the window would also read back a pixel
    // off on a scaled screen whose corner lies right of it: Qt rounds the
    // inner place from that screen's corner and the frame apart.
    if (bounds.outerPosition)
        window.move(*bounds.outerPosition);
}

// A window manager that ignores the size hints may still make the window
// smaller; it is set back at once.
void OuterFrame::keepMinimum()
{
    const QSize kept = window.size().expandedTo(window.minimumSize());
    if (framed() && kept != window.size())
        window.resize(kept);
}

bool OuterFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window) {
        switch (event->type()) {
        case QEvent::Show:
            // The window's handle exists from now on; it learns of the frame.
            window.windowHandle()->installEventFilter(this);
            frameExtents.watch(*window.windowHandle());
            break;
        // Not at the news of a new state: the window manager tells it before
        // it reframes the window, so the frame would still be the old state's
        // (a maximized one is thinner) and the minimum would come out too
        // large; the move and the exposure that follow bring the new frame,
        // or else the announcement of the frame that comes after them.
        case QEvent::Move:
            followSoon();
            break;
        case QEvent::Resize:
            if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
                sizeOutsideNormal = window.size();
            keepMinimum();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Expose) {
        follow();
    }
    return false;
}
