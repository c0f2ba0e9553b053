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
#include <tuple>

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
    result.setBold(font.bold);
    const int height = font.height != 0 ? font.height : platform::DefaultFontHeight;
    if (height < 0) {
        // The characters' height is the toolkit's pixel size.
        result.setPixelSize(-height);
        return result;
    }
    // The whole line's: the largest characters whose line fits in it,
    // found once for each font.
    static std::map<std::tuple<QString, int, bool>, int> fitting;
    const auto key = std::make_tuple(result.family(), height, font.bold);
    auto found = fitting.find(key);
    if (found == fitting.end()) {
        int size = height;
        for (; size > 1; --size) {
            result.setPixelSize(size);
            if (QFontMetrics(result).height() <= height)
                break;
        }
        found = fitting.emplace(key, size).first;
    }
    result.setPixelSize(found->second);
    return result;
}

platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    const QFontMetrics metrics(ToQFont(font));
    // A line of a positive height is as high as that.
    return {metrics.horizontalAdvance(ToQString(text)), font.height > 0 ? font.height : metrics.height()};
}

} // namespace vcl::qt
