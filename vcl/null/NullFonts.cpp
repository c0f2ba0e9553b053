// The null face: the line a quarter of an em deeper than the em, each
// character half an em and a pixel across, its ink three quarters of an em
// high on the baseline.
#include "NullFonts.h"

namespace vcl::null {

platform::Area Face::Ink(int x, int top) const
{
    const int baseline = top + ascent;
    return {x + 1, baseline - em * 3 / 4, x + advance - 1, baseline};
}

Face FaceOf(const platform::FontSpec& font)
{
    const int height = font.height != 0 ? font.height : platform::DefaultFontHeight;
    Face face{};
    if (height < 0) {
        // The characters' height.
        face.em = -height;
        face.ascent = face.em;
        face.descent = face.em / 4;
    } else {
        // The whole line's.
        face.em = height * 4 / 5;
        face.ascent = face.em;
        face.descent = height - face.em;
    }
    face.advance = face.em / 2 + 1;
    return face;
}

platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    const Face face = FaceOf(font);
    return {face.advance * static_cast<int>(text.size()), face.ascent + face.descent};
}

} // namespace vcl::null
