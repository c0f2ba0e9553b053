// Fills, copies and stretches of device pixels, clipped to the pictures.
#include "DevicePixels.h"

#include "Platform.h"

#include <algorithm>

namespace vcl::graphics {
namespace {

// The part of r that lies within a picture of the given size.
TRect Within(const TRect& r, int width, int height)
{
    // A rectangle wholly outside comes back inverted, not empty: 12 to 15 across in a width of 10
    // gives Left 12 and Right 10, so callers have to allow for a negative width.
    return Rect(std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height));
}

} // namespace

DeviceRun::DeviceRun(int pixels, int devicePixels, double ratio)
    : FPixels(pixels), FDevicePixels(devicePixels), FRatio(ratio)
{
    // The pixels from the middle outwards, until one is left wide enough.
    const int middle = (pixels - 1) / 2;
    FMeeting = middle;
    for (int step = 0; step < pixels; ++step) {
        // Alternates right and left of the middle: of 5 pixels it tries 2, 3, 1, 4, 0.
        const int pixel = middle + (step % 2 ? (step + 1) / 2 : -(step / 2));
        // The meeting pixel has its left edge measured from the start and its right edge from the
        // end, so it takes up the rounding left between the two. If none qualifies, FMeeting stays
        // at the middle.
        if (pixel >= 0 && pixel < pixels && FromEnd(pixel + 1) - FromStart(pixel) >= 1) {
            FMeeting = pixel;
            break;
        }
    }
}

int DeviceRun::operator()(int x) const
{
    return x <= FMeeting ? FromStart(x) : FromEnd(x);
}

int DeviceRun::FromStart(int x) const
{
    return platform::DevicePixel(x, FRatio);
}

int DeviceRun::FromEnd(int x) const
{
    return FDevicePixels - platform::DevicePixel(FPixels - x, FRatio);
}

TRect DeviceGrid::Map(const TRect& r) const
{
    return Rect(across(r.Left), down(r.Top), across(r.Right), down(r.Bottom));
}

DeviceGrid GridAt(int width, int height, double ratio, int left, int top)
{
    using platform::DevicePixel;
    // Rounding both edges and subtracting, instead of rounding the width, lets pictures side by
    // side share an edge without gap or overlap.
    return {ratio, DeviceRun(width, DevicePixel(left + width, ratio) - DevicePixel(left, ratio), ratio),
            DeviceRun(height, DevicePixel(top + height, ratio) - DevicePixel(top, ratio), ratio)};
}

int LineWidth(double ratio)
{
    return std::max(1, platform::DevicePixel(1, ratio));
}

void Fill(const DeviceImage& on, const TRect& device, std::uint32_t pixel)
{
    const TRect r = Within(device, on.width, on.height);
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill(on.Line(y) + r.Left, on.Line(y) + std::max(r.Left, r.Right), pixel);
}

void Copy(const DeviceImage& on, const TRect& to, const ConstDeviceImage& from, const TRect& taken)
{
    if (to.Width() == taken.Width() && to.Height() == taken.Height()) {
        // As far as both pictures reach.
        const int dx = taken.Left - to.Left, dy = taken.Top - to.Top;
        // Clipped on the target, moved into source coordinates, clipped there and moved back, so
        // both limits hold. For 0 to 10 taken from 5 to 15 of a source 12 wide, dx is 5 and 0 to 7
        // remains.
        TRect r = Within(to, on.width, on.height);
        r = Within(Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy), from.width, from.height);
        r = Rect(r.Left - dx, r.Top - dy, r.Right - dx, r.Bottom - dy);
        for (int y = r.Top; y < r.Bottom; ++y) {
            const std::uint32_t* line = from.Line(y + dy) + r.Left + dx;
            std::copy(line, line + std::max(0, r.Width()), on.Line(y) + r.Left);
        }
    } else if (to.Width() > 0 && to.Height() > 0) {
        const TRect r = Within(to, on.width, on.height);
        for (int y = r.Top; y < r.Bottom; ++y) {
            // Counted from the top of to, not of the clipped r, so clipping does not shift the
            // picture. The division rounds down: 2 rows stretched to 5 are read as 0, 0, 0, 1, 1.
            const int sy = taken.Top + (y - to.Top) * taken.Height() / to.Height();
            if (sy < 0 || sy >= from.height)
                continue;
            for (int x = r.Left; x < r.Right; ++x) {
                const int sx = taken.Left + (x - to.Left) * taken.Width() / to.Width();
                if (sx >= 0 && sx < from.width)
                    on.Line(y)[x] = from.Line(sy)[sx];
            }
        }
    }
}

PixelBuffer Stretched(const ConstDeviceImage& from, int width, int height)
{
    // White stays wherever Copy finds no source pixel, as with an empty source.
    PixelBuffer pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), PixelOf(clWhite));
    Copy({pixels, width, height}, Rect(0, 0, width, height), from, Rect(0, 0, from.width, from.height));
    return pixels;
}

} // namespace vcl::graphics
