// SPDX-License-Identifier: MIT
// Must not compile: the state files know nothing of the pages.
#include "EntryListModel.h"
