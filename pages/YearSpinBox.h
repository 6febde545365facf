// SPDX-License-Identifier: MIT
#pragma once

#include <QSpinBox>

// The year field with its arrows. An input method in Japanese mode commits
// digits at full width (２０３０); they count as the digits they are, so
// the typed year is taken instead of being refused.
class YearSpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    // Full-width digits as ASCII digits; everything else as it is.
    static QString withAsciiDigits(QString text);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
};
