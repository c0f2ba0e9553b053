// The seam's painter over a GDI device context, from the layer's pixels to
// the window's device pixels.
#pragma once

#include "Win32Dpi.h"
#include "Win32Fonts.h"

namespace vcl::win32 {

class DcPainter : public platform::Painter {
public:
    // Draws only within bounds, device pixels of the context's coordinates.
    // Pictures come drawn for a density of pictureDpi.
    DcPainter(HDC dc, const RECT& bounds, Scale scale, int pictureDpi, Fonts& fonts);
    ~DcPainter() override;
    DcPainter(const DcPainter&) = delete;
    DcPainter& operator=(const DcPainter&) = delete;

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
    int FPictureDpi;
    Fonts& FFonts;
    int FSaved;
};

} // namespace vcl::win32
