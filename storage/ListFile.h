// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

// The emoticon list files: one entry per line, each line ended by CR LF.
struct ListFileContent {
    EntryArray entries;
    bool complete = true; // false when a NUL cut the text short
};

// Lines end at CR LF, CR or LF; the text ends at the first NUL. The entries
// keep the file's own buffer.
ListFileContent readListFile(QByteArray bytes);

QByteArray writeListFile(const EntryArray &entries);
