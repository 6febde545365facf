#include "PreviewLines.h"

namespace {
constexpr int linesPerParagraph = 16;
}

QString previewLines(QStringView text)
{
    QString lines;
    lines.reserve(text.size());
    int lineInParagraph = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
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
