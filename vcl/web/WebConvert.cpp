// Colours, icons and alignments for the page's script.
#include "WebConvert.h"

#include <utility>

namespace vcl::web {
namespace {

// Read in both directions, so each icon and each name may stand here only once.
const std::pair<platform::BoxIcon, const char*> IconNames[] = {
    {platform::BoxIcon::None, ""},
    {platform::BoxIcon::Stop, "stop"},
    {platform::BoxIcon::Question, "question"},
    {platform::BoxIcon::Information, "information"},
};

} // namespace

std::string CssColour(platform::Colour colour)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string css = "#";
    // Red is the lowest byte, so it is written first: 0x332211 gives #112233. Bits above the low
    // 24 are ignored.
    for (int shift : {0, 8, 16})
        css += {Hex[colour >> (shift + 4) & 0xF], Hex[colour >> shift & 0xF]};
    return css;
}

std::string IconName(platform::BoxIcon icon)
{
    for (const auto& [known, name] : IconNames)
        if (known == icon)
            return name;
    // An icon missing from the table reads the same as None.
    return "";
}

platform::BoxIcon IconNamed(const std::string& name)
{
    for (const auto& [icon, known] : IconNames)
        if (name == known)
            return icon;
    // Unknown names end here; the empty name already matches the table's first row.
    return platform::BoxIcon::None;
}

std::string CssAlign(platform::Align align)
{
    switch (align) {
    case platform::Align::Left: return "left";
    case platform::Align::Centre: return "center";
    case platform::Align::Right: return "right";
    }
    // Reached only by a value outside the cases above.
    return "left";
}

} // namespace vcl::web
