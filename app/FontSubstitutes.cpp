// SPDX-License-Identifier: MIT
#include "FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

void installJapaneseFontSubstitutes()
{
    struct Face {
        QString declared;
        QStringList installed;
    };
    const Face faces[] = {
        {QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")}},
        {QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")}},
        {QStringLiteral("ＭＳ 明朝"), {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝")}},
    };
    // A name Qt does not know costs a search through every installed face
    // (fontconfig sorts them all) before the substitutes are tried, for each
    // face and size the window uses: about a fifth of the start. Known as
    // another name of the installed face, the declared name is found at once.
    // The substitutes stay for what the names miss (a face installed later).
    QFontDatabase::families(); // the names are added to the faces Qt has read
    for (const Face &face : faces) {
        QFont::insertSubstitutions(face.declared, face.installed);
        QPlatformFontDatabase::registerAliasToFontFamily(face.installed.first(), face.declared);
    }
}
