// SPDX-License-Identifier: MIT
#pragma once

#include "EntryText.h"

#include <vector>

// A text handed to the user to change. What the user leaves untouched at its
// start and end comes back with its own bytes, so an edit changes nothing
// beyond what was typed: not an undecodable byte, not one of two codes for
// the same character, not a lone line break.
class EditedText {
public:
    // One line shows its bytes as they are; in several lines every line
    // break shows as CR LF, as an editor of lines gives it back.
    EditedText(QByteArray bytes, EntryLines lines);

    const QString &shown() const { return text; }

    // The bytes of the text as the user left it. The changed middle is
    // encoded afresh; `refused` names a character of it the entry may not hold.
    EntryEncoding bytesFor(QStringView edited) const;

private:
    EntryLines lines;
    QByteArray bytes;
    QString text;
    // Where each unit of the text starts in the bytes; -1 inside a line break
    // that one byte stands for.
    std::vector<qsizetype> byteAt;
};
