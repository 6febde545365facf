// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <cstdint>
#include <functional>

// Tells when an X11 window manager announces a window's frame extents
// (_NET_FRAME_EXTENTS). Qt reads the frame afresh after an announcement but
// tells no one of it; and a window manager may announce the frame of a new
// state only after it has moved and resized the window into it, so the
// window's own events can bring the old state's frame. Tells nothing on
// other platforms.
class FrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    // The call comes before Qt has taken the announcement in: the frame is
    // to be asked for once the event loop is back.
    explicit FrameExtentsWatch(std::function<void()> announced);
    ~FrameExtentsWatch() override;
    FrameExtentsWatch(const FrameExtentsWatch &) = delete;
    FrameExtentsWatch &operator=(const FrameExtentsWatch &) = delete;

    // At each showing, when the window has its native window.
    void watch(const QWindow &window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::function<void()> announced;
    std::uint32_t window = 0;
    std::uint32_t extentsAtom = 0;
};
