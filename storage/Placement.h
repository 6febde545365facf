// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The window placement file: width, height, left, top of the normal state
// and the window state, five little-endian 32-bit values.
struct Placement {
    enum State : quint8 { Normal = 0, Minimized = 1, Maximized = 2 };

    qint32 width = 0;
    qint32 height = 0;
    qint32 left = 0;
    qint32 top = 0;
    State state = Normal;

    friend bool operator==(const Placement &, const Placement &) = default;
};

inline constexpr qsizetype placementFileSize = 20;

// Nothing when the file is shorter than 20 bytes; bytes after them are ignored.
// Only the low byte of the state counts, and a state other than 0, 1, 2 is normal.
std::optional<Placement> readPlacement(QByteArrayView bytes);

QByteArray writePlacement(const Placement &placement);

// The placement with its bounds within what a window can have: stored values
// at the ends of their range would wrap around in a window's geometry.
Placement withinWindowRange(const Placement &placement);
