// SPDX-License-Identifier: MIT
#pragma once

#include "ShortTextEditor.h"

#include <QtGlobal>

#include <memory>

class QWidget;
class TEditForm;

// The editor window, built the first time a text is written, not at every
// start: most starts never open it. Once built it stays, as it was left.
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
