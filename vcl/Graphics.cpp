// Bitmaps and the canvas that draws on them, in plain device pixels.
#include "Graphics.h"

#include "Platform.h"

#include <algorithm>
#include <cmath>

namespace {

using vcl::platform::DevicePixel;

// A rectangle of a bitmap in its device pixels.
TRect DeviceRect(const TRect& r, double ratio)
{
    return Rect(DevicePixel(r.Left, ratio), DevicePixel(r.Top, ratio), DevicePixel(r.Right, ratio),
                DevicePixel(r.Bottom, ratio));
}

// The part of r that lies within a picture of the given size.
TRect Within(const TRect& r, int width, int height)
{
    return Rect(std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height));
}

void Fill(TBitmap& bitmap, const TRect& device, std::uint32_t pixel)
{
    const TRect r = Within(device, bitmap.PixelWidth(), bitmap.PixelHeight());
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill(bitmap.ScanLine(y) + r.Left, bitmap.ScanLine(y) + std::max(r.Left, r.Right), pixel);
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source || dest.Width() <= 0 || dest.Height() <= 0 || sourceRect.Width() <= 0 || sourceRect.Height() <= 0)
        return;
    TBitmap& target = FBitmap;
    const TBitmap& from = source->FBitmap;
    const TRect to = DeviceRect(dest, target.PixelRatio());
    const TRect taken = DeviceRect(sourceRect, from.PixelRatio());
    const TRect whole = Rect(0, 0, target.PixelWidth(), target.PixelHeight());
    if (&target != &from && from.FPixels && from.PixelWidth() == whole.Right && from.PixelHeight() == whole.Bottom
        && to.Left == 0 && to.Top == 0 && to.Right == whole.Right && to.Bottom == whole.Bottom
        && taken.Left == 0 && taken.Top == 0 && taken.Right == whole.Right && taken.Bottom == whole.Bottom) {
        // The whole picture onto another of its size: its pixels, shared.
        target.FPixels = from.FPixels;
    } else if (to.Width() == taken.Width() && to.Height() == taken.Height()) {
        // Copied line by line, as far as both pictures reach.
        const int dx = taken.Left - to.Left, dy = taken.Top - to.Top;
        TRect r = Within(to, target.PixelWidth(), target.PixelHeight());
        r = Within(Rect(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy), from.PixelWidth(), from.PixelHeight());
        r = Rect(r.Left - dx, r.Top - dy, r.Right - dx, r.Bottom - dy);
        for (int y = r.Top; y < r.Bottom; ++y) {
            const std::uint32_t* line = from.ScanLine(y + dy) + r.Left + dx;
            std::copy(line, line + std::max(0, r.Width()), target.ScanLine(y) + r.Left);
        }
    } else if (to.Width() > 0 && to.Height() > 0) {
        // Another size is stretched onto it, device pixel by device pixel.
        const TRect r = Within(to, target.PixelWidth(), target.PixelHeight());
        for (int y = r.Top; y < r.Bottom; ++y) {
            const int sy = taken.Top + (y - to.Top) * taken.Height() / to.Height();
            if (sy < 0 || sy >= from.PixelHeight())
                continue;
            for (int x = r.Left; x < r.Right; ++x) {
                const int sx = taken.Left + (x - to.Left) * taken.Width() / to.Width();
                if (sx >= 0 && sx < from.PixelWidth())
                    target.ScanLine(y)[x] = from.ScanLine(sy)[sx];
            }
        }
    }
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const double ratio = FBitmap.PixelRatio();
    const TRect box = DeviceRect(Rect(x1, y1, x2, y2), ratio);
    if (Brush.Style != bsClear)
        Fill(FBitmap, box, PixelOf(Brush.Color));
    const int pen = std::max(1, static_cast<int>(std::lround(ratio)));
    const std::uint32_t colour = PixelOf(Pen.Color);
    Fill(FBitmap, Rect(box.Left, box.Top, box.Right, box.Top + pen), colour);
    Fill(FBitmap, Rect(box.Left, box.Bottom - pen, box.Right, box.Bottom), colour);
    Fill(FBitmap, Rect(box.Left, box.Top, box.Left + pen, box.Bottom), colour);
    Fill(FBitmap, Rect(box.Right - pen, box.Top, box.Right, box.Bottom), colour);
    Changed();
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

TBitmap::TBitmap()
    : TBitmap(vcl::platform::RunningPlatform() ? vcl::platform::Current().PixelRatio() : 1.0)
{
}

TBitmap::TBitmap(double pixelRatio) : FPixelRatio(pixelRatio > 0 ? pixelRatio : 1.0), FCanvas(*this) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight)
        return;
    FWidth = width;
    FHeight = height;
    FPixelWidth = vcl::platform::DevicePixel(width, FPixelRatio);
    FPixelHeight = vcl::platform::DevicePixel(height, FPixelRatio);
    FPixels = std::make_shared<std::vector<std::uint32_t>>(
        static_cast<std::size_t>(FPixelWidth) * static_cast<std::size_t>(FPixelHeight), PixelOf(clWhite));
}

std::vector<std::uint32_t>& TBitmap::Own()
{
    if (!FPixels)
        FPixels = std::make_shared<std::vector<std::uint32_t>>();
    else if (FPixels.use_count() > 1)
        FPixels = std::make_shared<std::vector<std::uint32_t>>(*FPixels);
    return *FPixels;
}
