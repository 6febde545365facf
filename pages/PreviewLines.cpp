// SPDX-License-Identifier: MIT
#include "PreviewLines.h"

namespace {

constexpr qsizetype groupedAbove = 1000;
constexpr int linesPerParagraph = 16;

} // namespace

QString previewLines(QStringView text)
{
    QString grouped;
    grouped.reserve(text.size());
    qsizetype lines = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        grouped.append(text.sliced(lineStart, i - lineStart));
        // A CR directly followed by LF is one break; the LF is stepped over.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
        grouped.append(lines % linesPerParagraph == 0 ? QChar(u'\n') : QChar(QChar::LineSeparator));
        ++lines;
    }
    // The line count is known only after the whole walk, so the grouped text is built first and
    // dropped for 1000 lines or fewer.
    if (lines <= groupedAbove)
        return text.toString();
    // The last line has no break after it.
    grouped.append(text.sliced(lineStart));
    return grouped;
}
