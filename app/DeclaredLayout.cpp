// SPDX-License-Identifier: MIT
#include "DeclaredLayout.h"

#include "PixelFonts.h"
#include "ui_TMainForm.h"

#include <QLineEdit>

void setUpDeclaredLayout(Ui::TMainForm &ui, QWidget &form)
{
    ui.setupUi(&form);
    applyPixelFonts(form);

    // The spin box's own line edit plays the year field.
    QLineEdit *yearField = ui.YearUpDown->findChild<QLineEdit *>();
    yearField->setObjectName(QStringLiteral("Edit1"));
    // The hint is the year field's; the arrows beside it show the page's.
    yearField->setToolTip(QStringLiteral("年号を選択します"));
    yearField->setMaxLength(4);
}
