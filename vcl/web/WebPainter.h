// The seam's painter over a window's canvas in the page, limited to the
// area being repainted.
#pragma once

#include "vcl/Platform.h"

namespace vcl::web {

class WebPainter : public platform::Painter {
public:
    // Paints on the canvas of window at ratio device pixels per pixel.
    WebPainter(int window, double ratio, const platform::Area& repainted);

    void ClipTo(const platform::Area& area) override;
    void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) override;
    void PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                   platform::Colour colour, platform::Align align) override;

private:
    platform::Area Device(const platform::Area& area) const;

    const int FWindow;
    const double FRatio;
    const platform::Area FRepainted;
    platform::Area FClip;
};

} // namespace vcl::web
