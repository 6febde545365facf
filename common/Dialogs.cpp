// SPDX-License-Identifier: MIT
#include "Dialogs.h"

#include <QtGlobal>

namespace {

Dialogs *standard = nullptr;
Dialogs *replacement = nullptr;

} // namespace

Dialogs &Dialogs::current()
{
    // A test's replacement wins over the standard boxes; with neither installed, the program stops
    // instead of returning a null reference.
    Dialogs *dialogs = replacement ? replacement : standard;
    if (!dialogs)
        qFatal("A box was asked for before the program installed its dialogs");
    return *dialogs;
}

void Dialogs::setStandard(Dialogs *dialogs)
{
    standard = dialogs;
}

void Dialogs::setCurrent(Dialogs *dialogs)
{
    replacement = dialogs;
}
