// SPDX-License-Identifier: MIT
#pragma once

#include "ShortTextEditor.h"

#include <QByteArrayList>

// Stands in for the short-text editor: each showing "types" the next text
// and confirms it.
struct ConfirmingEditor : ShortTextEditor {
    explicit ConfirmingEditor(QByteArrayList typed = {}) : typed(std::move(typed)) {}
    void setText(const QByteArray &text) override { memo = text; }
    QByteArray text() const override { return memo; }
    ModalResult showModal() override
    {
        memo = typed.value(shown++, memo);
        return Confirm;
    }
    QByteArray memo;
    QByteArrayList typed;
    int shown = 0;
};
