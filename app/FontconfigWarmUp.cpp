// SPDX-License-Identifier: MIT
#include "FontconfigWarmUp.h"

#include <fontconfig/fontconfig.h>

FontconfigWarmUp::FontconfigWarmUp() : reading([] { FcInit(); }) {}

FontconfigWarmUp::~FontconfigWarmUp()
{
    finish();
}

void FontconfigWarmUp::finish()
{
    // A thread is joinable only until the first join, so a second call, or the destructor after
    // finish, does nothing.
    if (reading.joinable())
        reading.join();
}
