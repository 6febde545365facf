// SPDX-License-Identifier: MIT
// Must not compile: the shared helpers see nothing above them.
#include "EntryArray.h"
