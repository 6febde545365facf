// SPDX-License-Identifier: MIT
#pragma once

// Maps the face names of the window layouts onto the installed Japanese faces,
// so that every text shows as Japanese and never as boxes.
void installJapaneseFontSubstitutes();
