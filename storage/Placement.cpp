// SPDX-License-Identifier: MIT
#include "Placement.h"

#include <QtEndian>

#include <algorithm>

std::optional<Placement> readPlacement(QByteArrayView bytes)
{
    if (bytes.size() < placementFileSize)
        return std::nullopt;
    // Reads the 32-bit little-endian value at byte 4 × index: width at 0, height at 4, left at 8,
    // top at 12.
    const auto value = [&](int index) { return qFromLittleEndian<qint32>(bytes.data() + 4 * index); };
    Placement placement;
    placement.width = value(0);
    placement.height = value(1);
    placement.left = value(2);
    placement.top = value(3);
    // The state is byte 16, its value's low byte; bytes 17 to 19 are not read, and values 3 to 255
    // become Normal.
    const auto state = static_cast<quint8>(bytes[16]);
    placement.state = state <= Placement::Maximized ? static_cast<Placement::State>(state) : Placement::Normal;
    return placement;
}

QByteArray writePlacement(const Placement &placement)
{
    QByteArray bytes(placementFileSize, Qt::Uninitialized);
    // The state widens to 32 bits, so bytes 17 to 19 are written as zero.
    const qint32 values[5]{placement.width, placement.height, placement.left, placement.top, placement.state};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian(values[i], bytes.data() + 4 * i);
    return bytes;
}

Placement withinWindowRange(const Placement &placement)
{
    // The largest size a window takes; a position as far off either way.
    static constexpr qint32 limit = (1 << 24) - 1;
    // limit is 16777215: a width of -5 becomes 0, a left of -20000000 becomes -16777215, and the
    // state passes unchanged.
    const auto size = [](qint32 value) { return std::clamp(value, 0, limit); };
    const auto position = [](qint32 value) { return std::clamp(value, -limit, limit); };
    return {size(placement.width), size(placement.height), position(placement.left), position(placement.top),
            placement.state};
}
