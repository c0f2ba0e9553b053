// Fonts for the Win32 backend: whether the system has a family is asked of
// GDI once per family, each font is made once, and text is measured with
// GDI.
#include "Win32Fonts.h"

#include "Win32Dpi.h"
#include "vcl/shared/FontStandIns.h"

#include <algorithm>

namespace vcl::win32 {
namespace {

int CALLBACK FamilyFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one is enough
}

bool SystemHas(HDC dc, const platform::Text& family)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    const std::size_t length = std::min<std::size_t>(family.size(), LF_FACESIZE - 1);
    std::copy_n(Wide(family), length, wanted.lfFaceName);
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, FamilyFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// Device pixels to the layer's, rounded up so that the text fits.
int LayerCovering(int device, int dpi)
{
    return (device * LayerDpi + dpi - 1) / dpi;
}

} // namespace

Win32Fonts::Win32Fonts(HDC screenKind, int dpi) : FScreenKind(screenKind), FDpi(dpi) {}

const platform::Text& Win32Fonts::Family(const platform::Text& wanted)
{
    if (const auto known = FFamilies.find(wanted); known != FFamilies.end())
        return known->second;
    platform::Text chosen = wanted;
    for (const auto& [family, standIn] : FontStandIns)
        if (wanted == family && !SystemHas(FScreenKind, wanted))
            chosen = standIn;
    return FFamilies.emplace(wanted, std::move(chosen)).first->second;
}

HFONT Win32Fonts::Get(const platform::FontSpec& spec, int dpi)
{
    auto key = std::make_tuple(spec.family, spec.height, spec.bold, dpi);
    if (const auto made = FFonts.find(key); made != FFonts.end())
        return made->second.get();
    LOGFONTW font{};
    // GDI reads the height as the layer does: negative for the characters
    // alone, positive for the whole cell; but its 0 is a default of its own.
    font.lfHeight = MulDiv(spec.height != 0 ? spec.height : platform::DefaultFontHeight, dpi, LayerDpi);
    font.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    const platform::Text& family = Family(spec.family);
    std::copy_n(Wide(family), std::min<std::size_t>(family.size(), LF_FACESIZE - 1), font.lfFaceName);
    OwnedFont made(CreateFontIndirectW(&font));
    const HFONT handle = made.get();
    FFonts.emplace(std::move(key), std::move(made));
    return handle;
}

platform::TextSize Win32Fonts::Measure(const platform::Text& text, const platform::FontSpec& font)
{
    const Selection selected(FScreenKind, Get(font, FDpi));
    SIZE extent{};
    GetTextExtentPoint32W(FScreenKind, Wide(text), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(FScreenKind, &metrics);
    // A line of a positive height is as high as that.
    return {LayerCovering(extent.cx, FDpi), font.height > 0 ? font.height : LayerCovering(metrics.tmHeight, FDpi)};
}

} // namespace vcl::win32
