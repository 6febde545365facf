// SPDX-License-Identifier: MIT
#include "DisplayChoice.h"

#include <cstring>

DisplayChoice DisplayChoice::fromProcess(int argc, char **argv)
{
    DisplayChoice choice{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
    // Starts at 1 to skip the program's own name. Either spelling of the option counts as the
    // user's choice, and its value is never read.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            choice.platformArgument = true;
    return choice;
}

std::optional<QByteArray> DisplayChoice::platformToAskFor() const
{
    // Only asked for when there is an X display to go to. With DISPLAY=:0 and WAYLAND_DISPLAY also
    // set, "xcb;wayland" has Qt try X first and fall back to Wayland.
    if (userChose() || display.isEmpty())
        return std::nullopt;
    return QByteArrayLiteral("xcb;wayland");
}

std::optional<QString> DisplayChoice::missingDisplay() const
{
    if (userChose() || !display.isEmpty() || !waylandDisplay.isEmpty())
        return std::nullopt;
    return QStringLiteral("pokerotto: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

QString DisplayChoice::unusableDisplay() const
{
    // Names how the user chose: the variable with its value when it is set, otherwise the
    // command-line option.
    if (userChose())
        return QStringLiteral("pokerotto: no window can be opened on the platform chosen (%1)")
            .arg(qpaPlatform.isEmpty() ? QStringLiteral("-platform") : QStringLiteral("QT_QPA_PLATFORM=") + QString::fromLocal8Bit(qpaPlatform));
    return QStringLiteral("pokerotto: no window can be opened: no display answered (DISPLAY=%1, WAYLAND_DISPLAY=%2)")
        .arg(QString::fromLocal8Bit(display), QString::fromLocal8Bit(waylandDisplay));
}
