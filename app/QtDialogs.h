#pragma once

#include "Dialogs.h"

// The real boxes and dialogs, owned by the application.
class QtDialogs : public Dialogs {
public:
    void exceptionBox(const QString &message) override;
};
