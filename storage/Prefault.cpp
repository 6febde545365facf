// SPDX-License-Identifier: MIT
#include "Prefault.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

void prefault(void *begin, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Whole pages inside the block only: the pages at its edges may belong
    // to other allocations and are written anyway.
    const auto first = (reinterpret_cast<std::uintptr_t>(begin) + pageSize - 1) & ~(pageSize - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(begin) + size) & ~(pageSize - 1);
    // A kernel without it says so, and the pages come in one by one as before.
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)size;
#endif
}
