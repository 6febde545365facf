// SPDX-License-Identifier: MIT
#pragma once

#include "Dialogs.h"

// The real boxes and dialogs, owned by the application.
class QtDialogs : public Dialogs {
public:
    void exceptionBox(const QString &message) override;
    Answer confirm(const QString &question, Answer defaultAnswer) override;
    void notice(Notice kind, const QString &text) override;
    QByteArray inputText(const QString &title, const QString &prompt, const QByteArray &defaultText) override;
};
