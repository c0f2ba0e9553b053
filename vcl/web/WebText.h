// Text handed to the page's script, which reads it as UTF-8.
#pragma once

#include "vcl/Platform.h"

#include <string>

namespace vcl::web {

std::string Utf8(const platform::Text& text);

// A colour as CSS writes it, #RRGGBB.
std::string CssColour(platform::Colour colour);

// The CSS font family that shows the family a form asks for: the header's
// face the page ships for the one the desktop builds show in Andika, the
// browser's own sans-serif for the rest.
std::string CssFamily(const platform::Text& family);

} // namespace vcl::web
