// Fonts for the Qt backend: fontconfig read on a thread of its own while the
// toolkit starts, stand-ins decided once per family, and text measured.
#include "QtFonts.h"

#include "QtConvert.h"
#include "vcl/shared/FontStandIns.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <thread>

namespace vcl::qt {
namespace {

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
    for (const auto& [wanted, standIn] : FontStandIns)
        if (family == QString::fromStdU16String(std::u16string(wanted)) && !QFontDatabase::hasFamily(family))
            chosen = QString::fromStdU16String(std::u16string(standIn));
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
        for (const auto& standIn : FontStandIns)
            Decide(QString::fromStdU16String(std::u16string(standIn.first)));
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
    for (const auto& [family, standIn] : FontStandIns)
        QFont::insertSubstitution(QString::fromStdU16String(std::u16string(family)),
                                  QString::fromStdU16String(std::u16string(standIn)));
}

QFont ToQFont(const platform::FontSpec& font)
{
    FinishReadingFonts();
    QFont result(Decide(ToQString(font.family)));
    result.setPixelSize(font.height < 0 ? -font.height : (font.height > 0 ? font.height : 11));
    result.setBold(font.bold);
    return result;
}

platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

} // namespace vcl::qt
