// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <QString>

#include <optional>

// A text from the clipboard as new entries, in code page 932.
struct PastedEntries {
    EntryArray entries;                 // nothing when a character was refused
    std::optional<char32_t> refused;    // the first character an entry may not hold
};

// Each line of the text that is not empty becomes an entry (lines end at
// CR LF, CR or LF).
PastedEntries entriesFromLines(const QString &text);

// The whole text becomes one entry, its line breaks as CR LF, as the editor
// window gives a text back; an empty text gives none.
PastedEntries entryFromText(const QString &text);
