// Conversions between the seam's plain types and what the page's script
// takes: text as UTF-8 (vcl/shared/Utf8.h), colours as CSS writes them, and
// the names the page knows a box's icon and a line's alignment by.
#pragma once

#include "vcl/Platform.h"
#include "vcl/shared/Utf8.h"

#include <string>

namespace vcl::web {

using platform::Utf8;

// A colour as CSS writes it, #RRGGBB.
std::string CssColour(platform::Colour colour);

// A box's icon by the name the page's script knows it by ("" for none), and
// back.
std::string IconName(platform::BoxIcon icon);
platform::BoxIcon IconNamed(const std::string& name);

// An alignment across a box as CSS's text-align names it.
std::string CssAlign(platform::Align align);

} // namespace vcl::web
