// UTF-16 to UTF-8, and colours for the page's script.
#include "WebConvert.h"

#include <cstdio>
#include <utility>

namespace vcl::web {
namespace {

// Pure conversions from the seam's values to strings, with no state kept between calls. The icon
// lookups share this one table, scanned from the top in either direction, so each icon and each
// name must stay unique for a name to lead back to its icon.
const std::pair<platform::BoxIcon, const char*> IconNames[] = {
    {platform::BoxIcon::None, ""},
    {platform::BoxIcon::Stop, "stop"},
    {platform::BoxIcon::Question, "question"},
    {platform::BoxIcon::Information, "information"},
};

} // namespace

std::string Utf8(const platform::Text& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The bound is tested before the next unit is read, so a high surrogate ending the text
        // becomes U+FFFD, as any unpaired one does. A pair is consumed whole by the ++i: D83D DE00
        // gives 0x1F600, written below as F0 9F 98 80.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string CssColour(platform::Colour colour)
{
    // Holds '#', six digits and the terminating null. Red is the lowest byte, so 0xFF8000 gives
    // "#0080FF"; bits above the 24th are dropped.
    char css[8];
    std::snprintf(css, sizeof css, "#%02X%02X%02X", colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    return css;
}

std::string IconName(platform::BoxIcon icon)
{
    for (const auto& [known, name] : IconNames)
        if (known == icon)
            return name;
    return "";
}

platform::BoxIcon IconNamed(const std::string& name)
{
    for (const auto& [icon, known] : IconNames)
        if (name == known)
            return icon;
    // An unknown name reads the same as the empty one.
    return platform::BoxIcon::None;
}

std::string CssAlign(platform::Align align)
{
    switch (align) {
    case platform::Align::Left: return "left";
    case platform::Align::Centre: return "center";
    case platform::Align::Right: return "right";
    }
    // Reached only by a value outside the enumerators above.
    return "left";
}

} // namespace vcl::web
