// SPDX-License-Identifier: MIT
#include "DeclaredLayout.h"

#include "PixelFonts.h"
#include "ui_TMainForm.h"
#include "ui_TabSheet4.h"
#include "ui_TabSheet5.h"
#include "ui_TabSheet6.h"

#include <QLineEdit>

namespace {

template <typename FormUi>
void setUpWithPixelFonts(FormUi &ui, QWidget &form)
{
    ui.setupUi(&form);
    applyPixelFonts(form);
}

} // namespace

void setUpDeclaredLayout(Ui::TMainForm &ui, QWidget &form)
{
    setUpWithPixelFonts(ui, form);
}

void setUpDeclaredLayout(Ui::TabSheet4 &ui, QWidget &page)
{
    setUpWithPixelFonts(ui, page);
}

void setUpDeclaredLayout(Ui::TabSheet5 &ui, QWidget &page)
{
    setUpWithPixelFonts(ui, page);
    // The spin box's own line edit plays the year field.
    QLineEdit *yearField = ui.YearUpDown->findChild<QLineEdit *>();
    yearField->setObjectName(QStringLiteral("Edit1"));
    // The hint is the year field's; the arrows beside it show the page's.
    yearField->setToolTip(QStringLiteral("年号を選択します"));
    yearField->setMaxLength(4);
}

void setUpDeclaredLayout(Ui::TabSheet6 &ui, QWidget &page)
{
    setUpWithPixelFonts(ui, page);
}
