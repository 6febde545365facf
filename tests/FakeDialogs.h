#pragma once

#include "Dialogs.h"

#include <QStringList>

// Stands in for the real boxes and remembers what they would have shown.
class FakeDialogs : public Dialogs {
public:
    FakeDialogs() { Dialogs::setCurrent(this); }
    ~FakeDialogs() override { Dialogs::setCurrent(nullptr); }

    void exceptionBox(const QString &message) override { exceptions << message; }

    QStringList exceptions;
};
