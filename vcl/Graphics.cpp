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

// Copies source's rectangle of from onto dest of target: line by line
// where both have the same size in device pixels, stretched device pixel by
// device pixel where not.
void CopyPixels(TBitmap& target, const TRect& dest, const TBitmap& from, const TRect& sourceRect)
{
    const TRect to = DeviceRect(dest, target.PixelRatio());
    const TRect taken = DeviceRect(sourceRect, from.PixelRatio());
    if (to.Width() == taken.Width() && to.Height() == taken.Height()) {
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
}

void DrawRectangle(TBitmap& bitmap, const TRect& r, const TPen& pen, const TBrush& brush)
{
    const double ratio = bitmap.PixelRatio();
    const TRect box = DeviceRect(r, ratio);
    if (brush.Style != bsClear)
        Fill(bitmap, box, PixelOf(brush.Color));
    const int width = std::max(1, static_cast<int>(std::lround(ratio)));
    const std::uint32_t colour = PixelOf(pen.Color);
    Fill(bitmap, Rect(box.Left, box.Top, box.Right, box.Top + width), colour);
    Fill(bitmap, Rect(box.Left, box.Bottom - width, box.Right, box.Bottom), colour);
    Fill(bitmap, Rect(box.Left, box.Top, box.Left + width, box.Bottom), colour);
    Fill(bitmap, Rect(box.Right - width, box.Top, box.Right, box.Bottom), colour);
}

bool CoversAll(const TRect& r, const TBitmap& bitmap)
{
    return r.Left <= 0 && r.Top <= 0 && r.Right >= bitmap.Width() && r.Bottom >= bitmap.Height();
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source || dest.Width() <= 0 || dest.Height() <= 0 || sourceRect.Width() <= 0 || sourceRect.Height() <= 0)
        return;
    const TBitmap& from = source->FBitmap;
    const TRect to = DeviceRect(dest, FBitmap.PixelRatio());
    const TRect taken = DeviceRect(sourceRect, from.PixelRatio());
    const TRect whole = Rect(0, 0, FBitmap.PixelWidth(), FBitmap.PixelHeight());
    if (&FBitmap != &from && from.FPixels && from.PixelWidth() == whole.Right && from.PixelHeight() == whole.Bottom
        && to.Left == 0 && to.Top == 0 && to.Right == whole.Right && to.Bottom == whole.Bottom && taken.Left == 0
        && taken.Top == 0 && taken.Right == whole.Right && taken.Bottom == whole.Bottom)
        // The whole picture onto another of its size: its pixels, shared.
        FBitmap.FPixels = from.FPixels;
    else
        CopyPixels(FBitmap, dest, from, sourceRect);
    // Drawn again from what the source had drawn on it, at the new ratio.
    const bool coversAll = CoversAll(dest, FBitmap) && sourceRect.Left >= 0 && sourceRect.Top >= 0
                           && sourceRect.Right <= from.Width() && sourceRect.Bottom <= from.Height();
    FBitmap.Keep(
        [dest, sourceRect, width = from.Width(), height = from.Height(), drawings = from.FDrawings](TBitmap& on) {
            TBitmap again(on.PixelRatio());
            again.SetSize(width, height);
            for (const TBitmap::Drawing& drawing : drawings)
                drawing(again);
            CopyPixels(on, dest, again, sourceRect);
        },
        coversAll);
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const TRect r = Rect(x1, y1, x2, y2);
    FBitmap.Draw([r, pen = Pen, brush = Brush](TBitmap& on) { DrawRectangle(on, r, pen, brush); },
                 Brush.Style != bsClear && CoversAll(r, FBitmap));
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
    FDrawings.clear();
}

std::vector<std::uint32_t>& TBitmap::Own()
{
    if (!FPixels)
        FPixels = std::make_shared<std::vector<std::uint32_t>>();
    else if (FPixels.use_count() > 1)
        FPixels = std::make_shared<std::vector<std::uint32_t>>(*FPixels);
    return *FPixels;
}

void TBitmap::Draw(const Drawing& drawing, bool coversAll)
{
    drawing(*this);
    Keep(drawing, coversAll);
}

void TBitmap::Keep(const Drawing& drawing, bool coversAll)
{
    if (coversAll)
        FDrawings.clear();
    FDrawings.push_back(drawing);
}

void TBitmap::SetPixelRatio(double ratio)
{
    FPixelRatio = ratio > 0 ? ratio : 1.0;
    FPixelWidth = vcl::platform::DevicePixel(FWidth, FPixelRatio);
    FPixelHeight = vcl::platform::DevicePixel(FHeight, FPixelRatio);
    FPixels = std::make_shared<std::vector<std::uint32_t>>(
        static_cast<std::size_t>(FPixelWidth) * static_cast<std::size_t>(FPixelHeight), PixelOf(clWhite));
    for (const Drawing& drawing : FDrawings)
        drawing(*this);
}
