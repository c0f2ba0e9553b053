#include "Fonts.h"

#include "QtConvert.h"

#include <QFont>

void InstallFontSubstitutes()
{
    // Comic Sans MS is not free to ship. Andika, a friendly open face
    // made for people learning to read, has the Cyrillic letters; a system
    // that has the original keeps it, as substitutes stand in only for
    // families that are missing.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Andika"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

QFont ToQFont(const TFont& font)
{
    QFont result(ToQString(font.Name));
    result.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height : 11));
    result.setBold(font.Bold);
    return result;
}
