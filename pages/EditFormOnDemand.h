// SPDX-License-Identifier: MIT
#pragma once

#include "ShortTextEditor.h"

#include <QtGlobal>

#include <memory>

class QWidget;
class TEditForm;

// The editor window, built the first time a text is written rather than at
// every start, which most never need it; it then stays, as it was.
class EditFormOnDemand : public ShortTextEditor {
public:
    // The window will be owned by `owner`, so that the window manager keeps
    // it above the always-on-top main window.
    explicit EditFormOnDemand(QWidget &owner);
    ~EditFormOnDemand() override;
    Q_DISABLE_COPY_MOVE(EditFormOnDemand)

    void setText(const QByteArray &text) override;
    QByteArray text() const override;
    ModalResult showModal() override;

private:
    TEditForm &form() const;

    QWidget &owner;
    mutable std::unique_ptr<TEditForm> editForm;
};
