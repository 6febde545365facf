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
    // Substitutes only where that face is missing: a face with substitutes
    // has Qt sort every installed face once more for each script it draws,
    // for fallbacks that a face holding the characters never needs.
    const QStringList known = QFontDatabase::families(); // also reads the faces in
    for (const Face &face : faces) {
        if (known.contains(face.installed.first()))
            QPlatformFontDatabase::registerAliasToFontFamily(face.installed.first(), face.declared);
        else
            QFont::insertSubstitutions(face.declared, face.installed);
    }
}
