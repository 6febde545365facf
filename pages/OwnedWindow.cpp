// SPDX-License-Identifier: MIT
#include "OwnedWindow.h"

#include <QWidget>

Qt::WindowFlags ownedWindowFlags(const QWidget *owner)
{
    Qt::WindowFlags flags = Qt::Dialog;
    // The owner's top-level window decides, so passing any child widget of an always-on-top window
    // still gives the hint.
    if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}
