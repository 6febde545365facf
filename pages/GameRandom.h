// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The game's random source: a 64-bit linear congruential generator whose
// values are bits 32 to 62 of the state.
class GameRandom {
public:
    void seed(quint32 seed) { state = seed; }

    // A whole number from 0 to 2147483647.
    qint32 next()
    {
        state = state * 0x0000015A00004E35ULL + 1;
        return static_cast<qint32>((state >> 32) & 0x7FFFFFFF);
    }

    // 0 to n - 1 by plain remainder; 0 when n is 0.
    int drawBelow(int n) { return n == 0 ? 0 : next() % n; }

private:
    quint64 state = 1;
};
