// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The exception box's text: the message, with "." appended when its last
// character sorts above "." in code page 932 (a double-byte character as a whole).
QString exceptionBoxText(const QString &message);
