// The seam's painter over a GDI device context, from the layer's pixels to
// the window's device pixels.
#pragma once

#include "Win32Dpi.h"
#include "Win32Fonts.h"

namespace vcl::win32 {

class Win32Painter : public platform::Painter {
public:
    // Draws only within bounds, device pixels of the context's coordinates,
    // at the window's density.
    Win32Painter(HDC dc, const RECT& bounds, Scale scale, Win32Fonts& fonts);
    ~Win32Painter() override;
    Win32Painter(const Win32Painter&) = delete;
    Win32Painter& operator=(const Win32Painter&) = delete;

    void ClipTo(const platform::Area& area) override;
    void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) override;
    void PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                   platform::Colour colour, platform::Align align) override;

private:
    // Replaces the clip with the part of rectangle within the bounds.
    void Clip(RECT rectangle);

    HDC FDc;
    RECT FBounds;
    Scale FScale;
    Win32Fonts& FFonts;
    int FSaved;
};

} // namespace vcl::win32
