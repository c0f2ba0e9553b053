// The null backend's one face, the same for every family: plain measures
// worked out from a font's height, so that tests can tell what was measured
// and where text was drawn.
#pragma once

#include "vcl/Platform.h"

namespace vcl::null {

struct Face {
    // In pixels: the characters' height (the em), the line's above and below
    // the baseline, and each character's advance.
    int em, ascent, descent, advance;
    // The ink of a character whose cell starts at x on a line whose top is top.
    platform::Area Ink(int x, int top) const;
};

Face FaceOf(const platform::FontSpec& font);
platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font);

} // namespace vcl::null
