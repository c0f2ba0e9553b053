// Fonts in the page: the CSS family that shows the family a form asks for,
// and text measured by the page's canvas.
#pragma once

#include "vcl/Platform.h"

#include <string>

namespace vcl::web {

// The page's own header face where the family's stand-in is the font that
// face is cut from (the page cannot expect a visitor to have it), the
// family itself otherwise, with the browser's sans-serif behind either.
std::string CssFamily(const platform::Text& family);

// The font's height as the page's script takes it: negative for the
// characters', positive for the line's, never the 0 that stands for the
// default.
int CssHeight(const platform::FontSpec& font);

// One line of text: its advance and the font's line height.
platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font);

} // namespace vcl::web
