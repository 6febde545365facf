// SPDX-License-Identifier: MIT
#include "PixelFonts.h"

#include <QWidget>

namespace {

void applyPixelFont(QWidget &widget)
{
    const QVariant size = widget.property("fontPixelSize");
    if (!size.isValid())
        return;
    QFont font = widget.font();
    font.setPixelSize(size.toInt());
    widget.setFont(font);
}

} // namespace

void applyPixelFonts(QWidget &form)
{
    applyPixelFont(form);
    // Parents come before their children, whose own sizes then stay theirs.
    const auto widgets = form.findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        applyPixelFont(*widget);
}
