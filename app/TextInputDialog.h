#pragma once

#include <QDialog>

class QLineEdit;

// Asks for one line of text of at most 255 bytes in code page 932.
class TextInputDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr qsizetype byteLimit = 255;

    TextInputDialog(const QString &title, const QString &prompt, const QByteArray &defaultText,
                    QWidget *parent = nullptr);

    // The field's text in code page 932; the default's own bytes while the
    // field still shows it.
    QByteArray typedText() const;

    void accept() override;

private:
    QLineEdit *field;
    QByteArray defaultText;
    QString shownDefault;
};
