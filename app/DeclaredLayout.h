// SPDX-License-Identifier: MIT
#pragma once

class QWidget;
namespace Ui {
class TMainForm;
}

// Builds the main window's declared layout on the form: the form file's
// controls with their fonts in pixels, and the year field, which the spin box
// brings along, named, hinted and limited as the layout declares it.
void setUpDeclaredLayout(Ui::TMainForm &ui, QWidget &form);
