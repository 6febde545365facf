// SPDX-License-Identifier: MIT
#pragma once

#include "EditedText.h"

#include <QDialog>

class QLineEdit;

// Asks for one line of text of at most 255 bytes in code page 932.
class TextInputDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr qsizetype byteLimit = 255;

    TextInputDialog(const QString &title, const QString &prompt, const QByteArray &defaultText,
                    QWidget *parent = nullptr);

    // The field's text in code page 932; what is left of the default keeps
    // its own bytes.
    QByteArray typedText() const;

    void accept() override;

private:
    QLineEdit *field;
    EditedText original;
};
