// GDI fonts for the Win32 backend: the families the forms ask for, or their
// stand-ins where this system lacks them, made once per font and density.
#pragma once

#include "Win32Handles.h"

#include <map>
#include <tuple>

namespace vcl::win32 {

class Fonts {
public:
    // The families are looked up with the help of a device context of the
    // screen's kind.
    explicit Fonts(HDC screenKind);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font for text of the layer's pixels shown at dpi.
    HFONT Get(const platform::FontSpec& spec, int dpi);

private:
    const platform::Text& Family(const platform::Text& wanted);

    HDC FScreenKind;
    std::map<platform::Text, platform::Text> FFamilies;
    std::map<std::tuple<platform::Text, int, bool, int>, OwnedFont> FFonts;
};

} // namespace vcl::win32
