// Conversions between the seam's plain types and what the page's script
// takes: text as UTF-8, colours as CSS writes them.
#pragma once

#include "vcl/Platform.h"

#include <string>

namespace vcl::web {

std::string Utf8(const platform::Text& text);

// A colour as CSS writes it, #RRGGBB.
std::string CssColour(platform::Colour colour);

} // namespace vcl::web
