// GDI fonts for the Win32 backend: the families the forms ask for, or their
// stand-ins where this system lacks them, made once per font and density,
// and text measured in them.
#pragma once

#include "Win32Handles.h"

#include <map>
#include <tuple>

namespace vcl::win32 {

class Win32Fonts {
public:
    // Families are looked up, and text measured, with a device context of
    // the screen's kind; text is measured at the density dpi.
    Win32Fonts(HDC screenKind, int dpi);
    Win32Fonts(const Win32Fonts&) = delete;
    Win32Fonts& operator=(const Win32Fonts&) = delete;

    // The font for text of the layer's pixels shown at dpi.
    HFONT Get(const platform::FontSpec& spec, int dpi);
    // One line of text, in the layer's pixels: its advance and the font's
    // line height, rounded up so that the text fits.
    platform::TextSize Measure(const platform::Text& text, const platform::FontSpec& font);

private:
    const platform::Text& Family(const platform::Text& wanted);

    HDC FScreenKind;
    int FDpi;
    std::map<platform::Text, platform::Text> FFamilies;
    std::map<std::tuple<platform::Text, int, bool, int>, OwnedFont> FFonts;
};

} // namespace vcl::win32
