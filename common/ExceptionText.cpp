// SPDX-License-Identifier: MIT
#include "ExceptionText.h"

#include "Cp932.h"

QString exceptionBoxText(const QString &message)
{
    if (message.isEmpty())
        return message;
    const bool pair = message.size() > 1 && message.back().isLowSurrogate();
    const Cp932::Encoding encoded = Cp932::encode(QStringView(message).right(pair ? 2 : 1));
    // A character that code page 932 cannot hold lies above "." in any order.
    const bool above = encoded.unencodable || static_cast<unsigned char>(encoded.bytes.at(0)) > '.';
    return above ? message + QLatin1Char('.') : message;
}
