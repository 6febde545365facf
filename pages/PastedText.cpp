// SPDX-License-Identifier: MIT
#include "PastedText.h"

#include "Cp932.h"

#include <QRegularExpression>

namespace {

const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));

// All or nothing: one refused character refuses the whole paste.
PastedEntries encoded(const QStringList &texts)
{
    PastedEntries pasted;
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        const Cp932::Encoding encoding = Cp932::encode(text);
        if (encoding.unencodable)
            return {EntryArray(), encoding.unencodable};
        pasted.entries.append(encoding.bytes);
    }
    return pasted;
}

} // namespace

PastedEntries entriesFromLines(const QString &text)
{
    return encoded(text.split(lineBreak));
}

PastedEntries entryFromText(const QString &text)
{
    QStringList lines = text.split(lineBreak);
    return encoded({lines.join(QStringLiteral("\r\n"))});
}
