// SPDX-License-Identifier: MIT
#include "FrameExtentsWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

// The callback is kept to run from nativeEventFilter() each time the watched window's frame
// extents property changes.
FrameExtentsWatch::FrameExtentsWatch(std::function<void()> announced)
    : announced(std::move(announced))
{
}

FrameExtentsWatch::~FrameExtentsWatch()
{
    // The filter is installed only once the atom has been interned, so a nonzero atom marks that
    // there is a filter to remove; where no X connection was found nothing was installed.
    if (extentsAtom)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void FrameExtentsWatch::watch(const QWindow &shown)
{
    // The offscreen platform answers as X11 too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    if (!extentsAtom) {
        static constexpr char name[] = "_NET_FRAME_EXTENTS";
        // xcb replies are heap memory the caller releases with free(); the unique_ptr releases it
        // on every return path, and sizeof name - 1 leaves out the terminating zero.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr),
            &std::free);
        // A failed intern leaves the atom at 0, so no filter is installed and the next showing
        // tries again.
        if (!reply)
            return;
        extentsAtom = reply->atom;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    // Taken at every showing: a native window made anew has a new number.
    window = std::uint32_t(shown.winId());
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit of response_type marks an event sent by another client; masking it lets such
    // property notices through as well.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
    if (change->window == window && change->atom == extentsAtom)
        announced();
    // Always false, so Qt goes on to handle every event, the announcement included, itself.
    return false;
}
