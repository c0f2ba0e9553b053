#include "Fonts.h"

#include "QtConvert.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <thread>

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

// The family to load for each family asked for.
std::map<QString, QString> Decided;

// The family to load: the one asked for where the system has it, its
// stand-in otherwise. Deciding here spares the toolkit a search through the
// system's fallbacks for a family that is not there.
const QString& Decide(const QString& family)
{
    if (const auto known = Decided.find(family); known != Decided.end())
        return known->second;
    QString chosen = family;
    if (const auto standIn = StandIns().find(family);
        standIn != StandIns().end() && !QFontDatabase::hasFamily(family))
        chosen = standIn->second;
    return Decided.emplace(family, chosen).first->second;
}

std::thread Reader;
std::promise<void> ToolkitStarted;

} // namespace

void BeginReadingFonts()
{
    Reader = std::thread([started = ToolkitStarted.get_future()] {
        FcInit();
        started.wait();
        // Only this thread touches Decided until it is joined.
        for (const auto& standIn : StandIns())
            Decide(standIn.first);
    });
}

void FontsToolkitStarted()
{
    ToolkitStarted.set_value();
}

void FinishReadingFonts()
{
    if (Reader.joinable())
        Reader.join();
}

void InstallFontSubstitutes()
{
    for (const auto& [family, standIn] : StandIns())
        QFont::insertSubstitution(family, standIn);
}

QFont ToQFont(const TFont& font)
{
    FinishReadingFonts();
    QFont result(Decide(ToQString(font.Name)));
    result.setPixelSize(font.Height < 0 ? -font.Height : (font.Height > 0 ? font.Height : 11));
    result.setBold(font.Bold);
    return result;
}
