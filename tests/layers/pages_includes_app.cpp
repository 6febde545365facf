// SPDX-License-Identifier: MIT
// Must not compile: the pages know nothing of the main window.
#include "TMainForm.h"
