// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The window in which the short-text page has a text written.
class ShortTextEditor {
public:
    enum ModalResult { None = 0, Confirm = 1, Discard = 2 };

    virtual ~ShortTextEditor() = default;

    // The text in code page 932, lines separated by CR LF.
    virtual void setText(const QByteArray &text) = 0;
    virtual QByteArray text() const = 0;
    // Shows the window modally until the user confirms or discards.
    virtual ModalResult showModal() = 0;
};
