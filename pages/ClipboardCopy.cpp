// SPDX-License-Identifier: MIT
#include "ClipboardCopy.h"

#include "Cp932.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <limits>

ClipboardCopy::ClipboardCopy(QLineEdit &dummyEdit) : dummyEdit(dummyEdit)
{
    // Joined entries can be long; nothing of them may be cut.
    dummyEdit.setMaxLength(std::numeric_limits<int>::max());
    // The edit is never seen. Without echo it lays out nothing, which would
    // otherwise cost most of a second for a megabyte of joined entries.
    dummyEdit.setEchoMode(QLineEdit::NoEcho);
}

void ClipboardCopy::copy(const QByteArray &text)
{
    dummyEdit.setText(Cp932::decode(text));
    copyAgain();
}

void ClipboardCopy::copyAgain()
{
    dummyEdit.selectAll();
    // The edit's own copy refuses a text it does not echo, so the selection
    // goes to the clipboard here; an empty one leaves the clipboard alone, as
    // that copy would.
    const QString selection = dummyEdit.selectedText();
    if (!selection.isEmpty())
        QGuiApplication::clipboard()->setText(selection);
}
