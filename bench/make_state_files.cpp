// SPDX-License-Identifier: MIT
// Writes the three list files of the benchmarks into a directory:
//   make_state_files DIRECTORY ENTRIES
#include "BenchEntries.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: make_state_files DIRECTORY ENTRIES\n", stderr);
        return 2;
    }
    const long long count = std::atoll(argv[2]);
    if (count < 0 || !writeBenchStateFiles(QString::fromLocal8Bit(argv[1]), count)) {
        std::fprintf(stderr, "make_state_files: cannot write the list files into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
