// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

class QWidget;

// The flags of a window that another window opens: a dialog of its owner,
// which the window manager keeps transient for the owner and stacked in front
// of it, and on top of other windows as well when the owner is, since an
// always-on-top owner would otherwise still cover it.
Qt::WindowFlags ownedWindowFlags(const QWidget *owner);
