// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one rule for what text an entry may hold, whichever way it comes in:
// typed, edited or pasted.
enum class EntryLines {
    One,     // a kaomoji: its line ends at CR or LF in the list file
    Several  // a short text: its lines are kept, stored with CR LF
};

struct EntryEncoding {
    QByteArray bytes;                 // complete only when nothing was refused
    std::optional<char32_t> refused;  // the first character the entry may not hold
};

// The text in code page 932. Refused: a character code page 932 cannot hold,
// NUL (the list file would end there), and CR or LF in an entry of one line.
EntryEncoding encodeEntry(QStringView text, EntryLines lines);

// The caution that names a refused character; one that cannot be seen is
// named in words.
QString refusedCharacterMessage(char32_t character);
