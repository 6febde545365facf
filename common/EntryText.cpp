// SPDX-License-Identifier: MIT
#include "EntryText.h"

#include "Cp932.h"

#include <QCoreApplication>

namespace {

// Returns the index of the first NUL, or of the first CR or LF in an entry of one line, or -1 when
// there is none.
qsizetype firstForbiddenControl(QStringView text, EntryLines lines)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\0' || (lines == EntryLines::One && (c == u'\r' || c == u'\n')))
            return at;
    }
    return -1;
}

} // namespace

// Whichever refused character comes first is the one named.
EntryEncoding encodeEntry(QStringView text, EntryLines lines)
{
    const qsizetype control = firstForbiddenControl(text, lines);
    // Encoding stops at the control character, so an unencodable character before it is named
    // first; the control is named only when everything before it encodes.
    Cp932::Encoding encoding = Cp932::encode(control < 0 ? text : text.left(control));
    if (!encoding.unencodable && control >= 0)
        encoding.unencodable = text[control].unicode();
    return {std::move(encoding.bytes), encoding.unencodable};
}

QString refusedCharacterMessage(char32_t character)
{
    const bool lineBreak = character == U'\r' || character == U'\n';
    QString name;
    if (lineBreak)
        name = character == U'\r' ? QStringLiteral("改行 (CR)") : QStringLiteral("改行 (LF)");
    else if (character == U'\0')
        name = QStringLiteral("NUL");
    else
        name = QString::fromUcs4(&character, 1);
    // The code is uppercase hex of at least four digits: U+000A for LF, U+1F600 for a character
    // above the basic plane.
    const QString code = QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    const QString message = lineBreak
        ? QCoreApplication::translate("EntryText", "文字「%1」(U+%2) は1行の文字列に入れられないため、入力できません")
        : QCoreApplication::translate("EntryText", "文字「%1」(U+%2) はこのプログラムで扱えないため、入力できません");
    return message.arg(name, code);
}
