// Painting into a null window's device pixels: clips, pictures put down one
// to one, and text in the null backend's own plain face.
#pragma once

#include "vcl/Platform.h"

#include <cstdint>
#include <vector>

namespace vcl::null {

// A colour as an opaque device pixel 0xFFRRGGBB.
constexpr std::uint32_t PixelOf(platform::Colour colour)
{
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

class NullPainter : public platform::Painter {
public:
    // Paints the area of the client area that is repainted, in pixels of
    // ratio device pixels each.
    NullPainter(std::vector<std::uint32_t>& pixels, int width, int height, double ratio,
                const platform::Area& repainted);

    void ClipTo(const platform::Area& area) override;
    void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) override;
    void PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                   platform::Colour colour, platform::Align align) override;

    // Fills an area of the client area, within the clip.
    void Fill(const platform::Area& area, platform::Colour colour);

private:
    // The device pixels an area of the client area covers.
    platform::Area Device(const platform::Area& area) const;
    void FillDevice(const platform::Area& device, std::uint32_t pixel);

    std::vector<std::uint32_t>& FPixels;
    const int FWidth, FHeight;
    const double FRatio;
    const platform::Area FRepainted;
    // In device pixels.
    platform::Area FClip;
};

} // namespace vcl::null
