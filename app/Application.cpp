// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Failure.h"

namespace {

// One title for the whole process, read by title() and written by setTitle().
QString applicationTitle;

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

QString Application::title()
{
    return applicationTitle;
}

void Application::setTitle(const QString &title)
{
    applicationTitle = title;
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // An exception from any handler is reported here and the event counts as unhandled, so
        // none unwinds through Qt's event loop.
        reportCurrentFailure();
        return false;
    }
}
