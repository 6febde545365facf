// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// The declared layouts give font sizes in pixels, which a form file cannot
// express: each widget declares its size as the dynamic property
// "fontPixelSize", and this sets it on the widget's font, for the form and
// every widget inside it.
void applyPixelFonts(QWidget &form);
