// SPDX-License-Identifier: MIT
#include "YearSpinBox.h"

QString YearSpinBox::withAsciiDigits(QString text)
{
    for (QChar &c : text)
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
    return text;
}

// The field shows what the digits mean: ２0３0 becomes 2030 as it is typed.
QValidator::State YearSpinBox::validate(QString &input, int &pos) const
{
    input = withAsciiDigits(input);
    return QSpinBox::validate(input, pos);
}

int YearSpinBox::valueFromText(const QString &text) const
{
    return QSpinBox::valueFromText(withAsciiDigits(text));
}
