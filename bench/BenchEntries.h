// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <QString>

// Entries of about 20 bytes each, ASCII and double-byte code page 932 text
// mixed, as a user's collection holds them.
EntryArray benchEmoticons(qsizetype count);
// The same, with a line break in every fourth text, as short texts have.
EntryArray benchShortTexts(qsizetype count);

// list1.dat and list2.dat with emoticons, list3.dat with short texts, each
// holding count entries. Returns false when a file cannot be written.
bool writeBenchStateFiles(const QString &directory, qsizetype count);
