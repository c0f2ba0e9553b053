// Painting into device pixels in memory: what lies outside the clip is left
// as it is; text is a box of ink per character, which is all a test needs to
// see where and in what colour a line was drawn.
#include "NullPainter.h"

#include "NullFonts.h"

#include <algorithm>

namespace vcl::null {

// Draws fills, pictures and text into a buffer of device pixels. Areas arrive in client pixels,
// Device scales them and cuts them to the buffer, and what is drawn is then cut to FClip. The
// first clip is the repainted area, worked out last because Device needs the ratio and sizes.
NullPainter::NullPainter(std::vector<std::uint32_t>& pixels, int width, int height, double ratio,
                         const platform::Area& repainted)
    : FPixels(pixels), FWidth(width), FHeight(height), FRatio(ratio), FRepainted(repainted), FClip(Device(repainted))
{
}

platform::Area NullPainter::Device(const platform::Area& area) const
{
    // Each edge is converted by itself, so two areas that share an edge meet without gap or
    // overlap.
    const platform::Area device{platform::DevicePixel(area.left, FRatio), platform::DevicePixel(area.top, FRatio),
                                platform::DevicePixel(area.right, FRatio), platform::DevicePixel(area.bottom, FRatio)};
    return device.Intersection({0, 0, FWidth, FHeight});
}

void NullPainter::ClipTo(const platform::Area& area)
{
    // Starts again from the repainted area, so a new clip replaces the last one instead of
    // narrowing it.
    FClip = Device(area.Intersection(FRepainted));
}

void NullPainter::FillDevice(const platform::Area& device, std::uint32_t pixel)
{
    const platform::Area inside = device.Intersection(FClip);
    if (inside.Empty())
        return;
    for (int y = inside.top; y < inside.bottom; ++y)
        std::fill_n(FPixels.begin() + static_cast<std::ptrdiff_t>(y) * FWidth + inside.left, inside.right - inside.left,
                    pixel);
}

void NullPainter::Fill(const platform::Area& area, platform::Colour colour)
{
    FillDevice(Device(area), PixelOf(colour));
}

void NullPainter::PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb)
{
    // Only the corner is scaled; width and height already count device pixels.
    const int left = platform::DevicePixel(x, FRatio), top = platform::DevicePixel(y, FRatio);
    const platform::Area inside = platform::Area{left, top, left + width, top + height}.Intersection(FClip);
    if (inside.Empty())
        return;
    for (int row = inside.top; row < inside.bottom; ++row) {
        // Skips what the clip cuts off: with left at -3 and the clip from 0, each row is read from
        // its fourth pixel.
        const std::uint32_t* from = rgb + static_cast<std::ptrdiff_t>(row - top) * width + (inside.left - left);
        std::copy_n(from, inside.right - inside.left,
                    FPixels.begin() + static_cast<std::ptrdiff_t>(row) * FWidth + inside.left);
    }
}

void NullPainter::PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                            platform::Colour colour, platform::Align align)
{
    const Face face = FaceOf(font);
    const int width = face.advance * static_cast<int>(text.size());
    // At font height -12 a character takes 7 pixels, so five take 35: in a box from 0 to 100 they
    // start at 0, at 65 when right-aligned, or at 32 when centred.
    int x = box.left;
    if (align == platform::Align::Right)
        x = box.right - width;
    else if (align == platform::Align::Centre)
        x = box.left + (box.right - box.left - width) / 2;
    const platform::Area device = Device(box);
    const platform::Area clip = FClip;
    // FillDevice cuts to FClip, so narrowing it during the loop keeps long text inside the box;
    // the earlier clip is put back afterwards.
    FClip = FClip.Intersection(device);
    const std::uint32_t ink = PixelOf(colour);
    for (const char16_t c : text) {
        if (c != u' ')
            FillDevice(Device(face.Ink(x, box.top)), ink);
        x += face.advance;
    }
    FClip = clip;
}

} // namespace vcl::null
