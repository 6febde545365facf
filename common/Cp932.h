// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one place where entry bytes (code page 932) become display text and
// typed text becomes bytes.
namespace Cp932 {

// Bytes that do not decode show as U+FFFD; the bytes themselves stay the truth.
QString decode(QByteArrayView bytes);

// The first byte of a double-byte character.
bool isLeadByte(unsigned char byte);

// The longest start of the bytes, at most `most` of them, that cuts no
// double-byte character in two.
QByteArrayView leadingCharacters(QByteArrayView bytes, qsizetype most);

struct Encoding {
    QByteArray bytes;                       // complete only when nothing was refused
    std::optional<char32_t> unencodable;    // the first character code page 932 cannot hold
};
Encoding encode(QStringView text);

// The length of text in code page 932 bytes; a character it cannot hold
// counts as two.
qsizetype encodedLength(QStringView text);

} // namespace Cp932
