// The seam's painter over a QPainter, for the Qt backend's windows.
#pragma once

#include "vcl/Platform.h"

class QPainter;

namespace vcl::qt {

class QtPainter : public platform::Painter {
public:
    explicit QtPainter(QPainter& painter) : FPainter(painter) {}

    void ClipTo(const platform::Area& area) override;
    void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) override;
    void PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                   platform::Colour colour, platform::Align align) override;

private:
    QPainter& FPainter;
};

} // namespace vcl::qt
