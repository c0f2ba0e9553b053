// Font families for the page, and text measured in them.
#include "WebFonts.h"

#include "WebConvert.h"
#include "WebPage.h"
#include "vcl/shared/FontStandIns.h"

namespace vcl::web {
namespace {

// Named by the build, which makes the face (see web/header-face.py).
constexpr std::u16string_view HeaderFaceCutFrom = u"" KUBRO_HEADER_FACE_CUT_FROM;
constexpr const char* HeaderFace = KUBRO_HEADER_FACE;

} // namespace

std::string CssFamily(const platform::Text& family)
{
    for (const auto& [asked, standIn] : FontStandIns)
        if (family == asked && standIn == HeaderFaceCutFrom)
            return std::string("'") + HeaderFace + "', sans-serif";
    std::string quoted = "'";
    for (char c : Utf8(family))
        if (c != '\'' && c != '\\')
            quoted += c;
    return quoted + "', sans-serif";
}

int CssHeight(const platform::FontSpec& font)
{
    return font.height != 0 ? font.height : platform::DefaultFontHeight;
}

platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    const int height = CssHeight(font);
    const page::Extent extent = page::Measure(Utf8(text), CssFamily(font.family), height, font.bold);
    // A line of a positive height is as high as that.
    return {extent.width, height > 0 ? height : extent.height};
}

} // namespace vcl::web
