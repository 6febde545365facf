// SPDX-License-Identifier: MIT
#include "QtDialogs.h"

#include "Application.h"
#include "ExceptionText.h"
#include "OwnedWindow.h"
#include "TextInputDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// Esc in a Yes/No box answers nothing: only Yes, No, Enter for the default,
// or closing the box, which gives the default.
class IgnoreEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Swallows only key presses matching Cancel. Every other event passes on, including the
        // close that returns the escape button.
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel);
    }
};

// Boxes and dialogs belong to the window that asks, and stay in front of it.
QWidget *askingWindow()
{
    // Null when no window of the program is active, and the box then has no owner.
    return QApplication::activeWindow();
}

class OwnedBox : public QMessageBox {
public:
    OwnedBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
             QWidget *owner = askingWindow())
        : QMessageBox(icon, title, text, buttons, owner, ownedWindowFlags(owner) | Qt::MSWindowsFixedSizeDialogHint)
    {
        // Plain text, so a message containing < or & shows as written and not as markup.
        setTextFormat(Qt::PlainText);
    }
};

} // namespace

void QtDialogs::exceptionBox(const QString &message)
{
    OwnedBox box(QMessageBox::Critical, Application::title(), exceptionBoxText(message), QMessageBox::Ok);
    box.exec();
}

Dialogs::Answer QtDialogs::confirm(const QString &question, Answer defaultAnswer)
{
    OwnedBox box(QMessageBox::Question, QStringLiteral("確認"), question, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // The escape button is what closing the box from its title bar returns, so closing gives the
    // default. The filter installed below keeps Esc itself from triggering it.
    box.setEscapeButton(defaultAnswer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    IgnoreEscape ignoreEscape;
    box.installEventFilter(&ignoreEscape);
    // Any result other than Yes counts as No.
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtDialogs::notice(Notice kind, const QString &text)
{
    const auto [icon, title] = [kind] {
        switch (kind) {
        case Notice::Information: return std::pair(QMessageBox::Information, QStringLiteral("情報"));
        case Notice::Caution: return std::pair(QMessageBox::Warning, QStringLiteral("注意"));
        case Notice::Warning: break;
        }
        // Notice::Warning, and any value outside the listed enumerators, falls through the switch
        // to the critical icon.
        return std::pair(QMessageBox::Critical, QStringLiteral("警告"));
    }();
    OwnedBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

QByteArray QtDialogs::inputText(const QString &title, const QString &prompt, const QByteArray &defaultText)
{
    TextInputDialog dialog(title, prompt, defaultText, askingWindow());
    dialog.exec();
    // A cancelled or closed dialog gives back the default text unchanged, so the caller cannot
    // tell a cancel from an accepted default.
    return dialog.result() == QDialog::Accepted ? dialog.typedText() : defaultText;
}
