// SPDX-License-Identifier: MIT
#include "EditFormOnDemand.h"

#include "TEditForm.h"

EditFormOnDemand::EditFormOnDemand(QWidget &owner) : owner(owner) {}

EditFormOnDemand::~EditFormOnDemand() = default;

void EditFormOnDemand::setText(const QByteArray &text)
{
    form().setText(text);
}

QByteArray EditFormOnDemand::text() const
{
    return form().text();
}

ShortTextEditor::ModalResult EditFormOnDemand::showModal()
{
    return form().showModal();
}

// Every member reaches the window through here, so whichever of setText, text or showModal comes
// first builds it; the pointer is mutable so that the const text() may build it too.
TEditForm &EditFormOnDemand::form() const
{
    if (!editForm)
        editForm = std::make_unique<TEditForm>(&owner);
    return *editForm;
}
