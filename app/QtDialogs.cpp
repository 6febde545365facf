#include "QtDialogs.h"

#include "Application.h"
#include "ExceptionText.h"

#include <QApplication>
#include <QMessageBox>

namespace {

Dialogs *replacement = nullptr;

} // namespace

Dialogs &Dialogs::current()
{
    static QtDialogs real;
    return replacement ? *replacement : real;
}

void Dialogs::setCurrent(Dialogs *dialogs)
{
    replacement = dialogs;
}

void QtDialogs::exceptionBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, Application::title(), exceptionBoxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
