// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <utility>

// The message of the exception being handled; call only inside a catch block.
QString currentFailureMessage();

// Shows the exception being handled in the exception box.
void reportCurrentFailure();

// Runs a handler so that no failure crosses Qt's event loop: a failure ends the
// handler and is shown in the exception box, and the program goes on.
template <typename Handler>
void runHandler(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportCurrentFailure();
    }
}
