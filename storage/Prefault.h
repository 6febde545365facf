// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Maps in the pages of a large block that is about to be written, in one
// call. Page by page, each first write traps on its own, and on a virtual
// machine a trap can cost as much as writing the whole page ten times over.
void prefault(void *begin, std::size_t size);
