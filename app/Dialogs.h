#pragma once

#include <QString>

// Every modal box and dialog of the program goes through this one seam, so
// tests can answer them.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The box that reports a failure: the application title as caption, the
    // error icon, OK, and the "." rule applied to the message.
    virtual void exceptionBox(const QString &message) = 0;

    static Dialogs &current();
    // Tests put their own in place; nullptr returns to the real boxes.
    static void setCurrent(Dialogs *dialogs);
};
