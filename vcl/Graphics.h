// Colours, fonts, bitmaps and the canvas that draws on them.
#pragma once

#include "System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A colour as 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b)
{
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);

constexpr int GetRValue(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

inline TRect Rect(int left, int top, int right, int bottom)
{
    return TRect{left, top, right, bottom};
}

struct TFont {
    String Name;
    int Height = -11; // negative: character height in pixels
    bool Bold = false;
    TColor Color = clBlack;
};

struct TPen {
    TColor Color = clBlack;
};

enum TBrushStyle { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

class TBitmap;

// Draws on the image of one bitmap. Each drawing operation reports itself
// through OnChange, so whoever shows the image knows to repaint it.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    std::function<void()> OnChange;

    // Plain block copy of source's rectangle onto dest of this canvas;
    // stretched pixel by pixel where the two differ in device pixels.
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);
    // Outline with the pen and fill with the brush (no fill with bsClear),
    // covering x1 to x2 - 1 and y1 to y2 - 1. The pen is one pixel wide: the
    // nearest whole number of device pixels, along the inside of the edge.
    void Rectangle(int x1, int y1, int x2, int y2);

private:
    void Changed();
    TBitmap& FBitmap;
};

// A picture of opaque 32-bit pixels; empty until it is given a size. Its
// size and the canvas's coordinates are in pixels, each of which is
// PixelRatio() device pixels across, so that it stays sharp on a screen at
// 200 %; at a ratio of 1 a pixel is a device pixel. It keeps what was drawn
// on it since it was last given a size, so that it can be drawn again when
// the screen's ratio changes (a page zoomed).
class TBitmap {
public:
    // Something drawn on a bitmap, which draws the same on a bitmap of the
    // same size at any ratio.
    using Drawing = std::function<void(TBitmap&)>;

    // At the resolution of the platform's screen.
    TBitmap();
    explicit TBitmap(double pixelRatio);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // A new size starts all white.
    void SetSize(int width, int height);
    TCanvas* Canvas() { return &FCanvas; }

    double PixelRatio() const { return FPixelRatio; }
    int PixelWidth() const { return FPixelWidth; }
    int PixelHeight() const { return FPixelHeight; }
    // Row y of the device pixels, PixelWidth() of them, each 0xFFRRGGBB.
    std::uint32_t* ScanLine(int y) { return Own().data() + Offset(y); }
    const std::uint32_t* ScanLine(int y) const { return FPixels ? FPixels->data() + Offset(y) : nullptr; }

    // Draws on the bitmap and keeps the drawing; one that covers the whole
    // bitmap replaces what was kept before it.
    void Draw(const Drawing& drawing, bool coversAll);
    // Draws everything kept again at ratio device pixels per pixel. What was
    // written through ScanLine is not kept: that is white now.
    void SetPixelRatio(double ratio);

private:
    friend class TCanvas;
    void Keep(const Drawing& drawing, bool coversAll);

    std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(FPixelWidth); }
    // The pixels, copied first if another bitmap shares them.
    std::vector<std::uint32_t>& Own();

    double FPixelRatio;
    int FWidth = 0;
    int FHeight = 0;
    int FPixelWidth = 0;
    int FPixelHeight = 0;
    // Shared by the bitmaps a whole one was copied onto until one of them is
    // drawn on: the hundred cells of a board show a few pictures between
    // them, and each would otherwise hold a copy of its own.
    std::shared_ptr<std::vector<std::uint32_t>> FPixels;
    std::vector<Drawing> FDrawings;
    TCanvas FCanvas;
};

// A colour as a pixel of a bitmap, and back.
constexpr std::uint32_t PixelOf(TColor c)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8)
           | static_cast<std::uint32_t>(GetBValue(c));
}
constexpr TColor ColorOf(std::uint32_t pixel)
{
    return RGB(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF));
}
