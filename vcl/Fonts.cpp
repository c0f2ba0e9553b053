#include "Fonts.h"

#include "QtConvert.h"

#include <QFontDatabase>

#include <map>

namespace {

// Families the forms ask for that free systems rarely have, and what stands
// in for each. Comic Sans MS is not free to ship; Andika, a friendly open
// face made for people learning to read, has the Cyrillic letters.
const std::map<QString, QString>& StandIns()
{
    static const std::map<QString, QString> standIns{
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Andika")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
    };
    return standIns;
}

// The family to load: the one asked for where the system has it, its
// stand-in otherwise. Deciding here spares the toolkit a search through the
// system's fallbacks for a family that is not there.
QString FamilyFor(const QString& family)
{
    static std::map<QString, QString> decided;
    if (const auto known = decided.find(family); known != decided.end())
        return known->second;
    QString chosen = family;
    if (const auto standIn = StandIns().find(family);
        standIn != StandIns().end() && !QFontDatabase::hasFamily(family))
        chosen = standIn->second;
    decided.emplace(family, chosen);
    return chosen;
}

} // namespace

void InstallFontSubstitutes()
{
    // Message boxes and anything else that names these families directly.
    for (const auto& [family, standIn] : StandIns())
        QFont::insertSubstitution(family, standIn);
}

QFont ToQFont(const TFont& font)
{
    QFont result(FamilyFor(ToQString(font.Name)));
    result.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height : 11));
    result.setBold(font.Bold);
    return result;
}
