// SPDX-License-Identifier: MIT
#pragma once

class QWidget;
namespace Ui {
class TMainForm;
class TabSheet4;
class TabSheet5;
class TabSheet6;
}

// Builds the main window's declared layout on the form: the form file's
// controls with their fonts in pixels. The pages built when first shown have
// form files of their own, built the same way on their page.
void setUpDeclaredLayout(Ui::TMainForm &ui, QWidget &form);
void setUpDeclaredLayout(Ui::TabSheet4 &ui, QWidget &page);
// The year field, which the spin box brings along, is named, hinted and
// limited as the layout declares it.
void setUpDeclaredLayout(Ui::TabSheet5 &ui, QWidget &page);
void setUpDeclaredLayout(Ui::TabSheet6 &ui, QWidget &page);
