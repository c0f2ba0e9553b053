// Bitmaps and the canvas that draws on them, in plain pixels.
#include "Graphics.h"

#include <algorithm>

namespace {

// The part of r that lies within a picture of the given size.
TRect Within(const TRect& r, int width, int height)
{
    return Rect(std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, width), std::min(r.Bottom, height));
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source || dest.Width() <= 0 || dest.Height() <= 0 || sourceRect.Width() <= 0 || sourceRect.Height() <= 0)
        return;
    TBitmap& target = FBitmap;
    const TBitmap& from = source->FBitmap;
    if (dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height()) {
        // Copied block by block, line by line, as far as both pictures reach.
        const int dx = sourceRect.Left - dest.Left, dy = sourceRect.Top - dest.Top;
        TRect to = Within(dest, target.Width(), target.Height());
        to = Within(Rect(to.Left + dx, to.Top + dy, to.Right + dx, to.Bottom + dy), from.Width(), from.Height());
        to = Rect(to.Left - dx, to.Top - dy, to.Right - dx, to.Bottom - dy);
        for (int y = to.Top; y < to.Bottom; ++y) {
            const std::uint32_t* line = from.ScanLine(y + dy) + to.Left + dx;
            std::copy(line, line + std::max(0, to.Width()), target.ScanLine(y) + to.Left);
        }
    } else {
        // A rectangle of another size is stretched onto it, pixel by pixel.
        const TRect to = Within(dest, target.Width(), target.Height());
        for (int y = to.Top; y < to.Bottom; ++y) {
            const int sy = sourceRect.Top + (y - dest.Top) * sourceRect.Height() / dest.Height();
            if (sy < 0 || sy >= from.Height())
                continue;
            for (int x = to.Left; x < to.Right; ++x) {
                const int sx = sourceRect.Left + (x - dest.Left) * sourceRect.Width() / dest.Width();
                if (sx >= 0 && sx < from.Width())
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
    const TRect box = Within(Rect(x1, y1, x2, y2), FBitmap.Width(), FBitmap.Height());
    if (Brush.Style != bsClear)
        for (int y = box.Top; y < box.Bottom; ++y)
            std::fill(FBitmap.ScanLine(y) + box.Left, FBitmap.ScanLine(y) + std::max(box.Left, box.Right), PixelOf(Brush.Color));
    // The outline: one pixel wide along the inside of the rectangle.
    const std::uint32_t pen = PixelOf(Pen.Color);
    const auto plot = [this, pen](int x, int y) {
        if (x >= 0 && x < FBitmap.Width() && y >= 0 && y < FBitmap.Height())
            FBitmap.ScanLine(y)[x] = pen;
    };
    for (int x = x1; x < x2; ++x) {
        plot(x, y1);
        plot(x, y2 - 1);
    }
    for (int y = y1; y < y2; ++y) {
        plot(x1, y);
        plot(x2 - 1, y);
    }
    Changed();
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

TBitmap::TBitmap() : FCanvas(*this) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight)
        return;
    FWidth = width;
    FHeight = height;
    FPixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), PixelOf(clWhite));
}
