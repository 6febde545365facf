// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

class QLineEdit;

// Copies to the clipboard through the main window's hidden edit, which keeps
// the last text copied on any page.
class ClipboardCopy {
public:
    explicit ClipboardCopy(QLineEdit &dummyEdit);

    // Puts text (code page 932) into the edit, then copies all of it.
    void copy(const QByteArray &text);
    // Copies again whatever the edit holds.
    void copyAgain();

private:
    QLineEdit &dummyEdit;
};
