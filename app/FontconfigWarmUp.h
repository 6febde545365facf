// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <thread>

// Fontconfig reads its configuration and font list once per process, which
// takes about as long as Qt takes to open the display. Started first thing,
// it does that on another core meanwhile; Qt then finds it done.
class FontconfigWarmUp {
public:
    FontconfigWarmUp();
    ~FontconfigWarmUp();
    Q_DISABLE_COPY_MOVE(FontconfigWarmUp)

    // Waits for it: before Qt looks up its first font, so that the two do
    // not both read everything.
    void finish();

private:
    std::thread reading;
};
