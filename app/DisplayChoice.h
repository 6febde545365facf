// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Which windowing system the program asks Qt for, decided before the
// application exists. Always-on-top and a window's place are X11 matters: a
// Wayland client can have neither, so in a Wayland session the program goes
// through XWayland when there is one. The user's own choice always wins.
struct DisplayChoice {
    QByteArray qpaPlatform;      // QT_QPA_PLATFORM
    QByteArray display;          // DISPLAY
    QByteArray waylandDisplay;   // WAYLAND_DISPLAY
    bool platformArgument = false; // -platform on the command line

    static DisplayChoice fromProcess(int argc, char **argv);

    bool userChose() const { return !qpaPlatform.isEmpty() || platformArgument; }
    // The platforms to ask Qt for; nothing to leave the choice as it is.
    std::optional<QByteArray> platformToAskFor() const;
    // The one-line message when there is no display to look for; nothing
    // when there may be one.
    std::optional<QString> missingDisplay() const;
    // The one-line message when the display looked for could not be opened.
    QString unusableDisplay() const;
};
