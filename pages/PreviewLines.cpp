#include "PreviewLines.h"

namespace {

constexpr qsizetype groupedAbove = 1000;
constexpr int linesPerParagraph = 16;

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

qsizetype lineCount(QStringView text)
{
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i]))
            continue;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        ++lines;
    }
    return lines;
}

} // namespace

QString previewLines(QStringView text)
{
    if (lineCount(text) <= groupedAbove)
        return text.toString();
    QString lines;
    lines.reserve(text.size());
    int lineInParagraph = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineBreak(c))
            continue;
        lines.append(text.sliced(lineStart, i - lineStart));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
        if (++lineInParagraph == linesPerParagraph) {
            lines.append(u'\n');
            lineInParagraph = 0;
        } else {
            lines.append(QChar::LineSeparator);
        }
    }
    lines.append(text.sliced(lineStart));
    return lines;
}
