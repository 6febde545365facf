#pragma once

#include <QString>

// The preview memo's text for a joined text: the same lines, broken where a
// CR LF, a lone CR or a lone LF stands, but held sixteen to a paragraph.
// Qt's text document spends microseconds on each paragraph it builds, which
// for tens of thousands of selected texts would take longer than the user
// should wait; lines inside a paragraph are broken by line separators, which
// the memo shows and copies as line breaks.
QString previewLines(QStringView text);
