// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The preview memo's text for a joined text: the same lines, broken where a
// CR LF, a lone CR or a lone LF stands. Qt's text document spends
// microseconds on each paragraph it builds, which for tens of thousands of
// selected texts would take longer than the user should wait; a text of
// more than a thousand lines is therefore held sixteen lines to a paragraph,
// broken inside by line separators, which the memo shows and copies as line
// breaks. Shorter texts keep one paragraph per line, so a triple click still
// selects one line.
QString previewLines(QStringView text);
