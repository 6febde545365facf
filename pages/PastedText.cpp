// SPDX-License-Identifier: MIT
#include "PastedText.h"

#include "EntryText.h"

#include <QRegularExpression>

namespace {

// CR LF is tried before a lone CR, so that pair counts as one break rather than two breaks with an
// empty line between them.
const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));

// All or nothing: one refused character refuses the whole paste.
PastedEntries encoded(const QStringList &texts, EntryLines lines)
{
    PastedEntries pasted;
    for (const QString &text : texts) {
        // Empty lines give no entry; an empty text gives an empty array and no refused character.
        if (text.isEmpty())
            continue;
        const EntryEncoding encoding = encodeEntry(text, lines);
        if (encoding.refused)
            return {EntryArray(), encoding.refused};
        pasted.entries.append(encoding.bytes);
    }
    return pasted;
}

} // namespace

PastedEntries entriesFromLines(const QString &text)
{
    return encoded(text.split(lineBreak), EntryLines::One);
}

PastedEntries entryFromText(const QString &text)
{
    // Each break, whatever its form, becomes CR LF: "a\rb\nc" gives "a\r\nb\r\nc".
    QStringList lines = text.split(lineBreak);
    return encoded({lines.join(QStringLiteral("\r\n"))}, EntryLines::Several);
}
