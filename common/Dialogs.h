// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Every modal box and dialog of the program goes through this one seam, so
// tests can answer them.
class Dialogs {
public:
    enum class Answer { Yes, No };
    enum class Notice { Information, Caution, Warning };

    virtual ~Dialogs() = default;

    // The box that reports a failure: the application title as caption, the
    // error icon, OK, and the "." rule applied to the message.
    virtual void exceptionBox(const QString &message) = 0;

    // A "確認" box with Yes and No; Enter gives the default answer, Esc does
    // nothing, and the close box gives the default, so backing out never takes
    // the other choice.
    virtual Answer confirm(const QString &question, Answer defaultAnswer) = 0;

    // A "情報", "注意" or "警告" box with OK.
    virtual void notice(Notice kind, const QString &text) = 0;

    // The text-input dialog: the typed text in code page 932 after OK, the
    // default unchanged after cancel.
    virtual QByteArray inputText(const QString &title, const QString &prompt, const QByteArray &defaultText) = 0;

    static Dialogs &current();
    // The program's own boxes, installed once at start.
    static void setStandard(Dialogs *dialogs);
    // Tests put their own in place; nullptr returns to the standard boxes.
    static void setCurrent(Dialogs *dialogs);
};
