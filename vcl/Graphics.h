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

constexpr int GetRValue(TColor c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(TColor c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColor c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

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

namespace vcl::graphics {
struct Recipe;
class PictureStore;
struct DeviceGrid;
}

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
    // stretched pixel by pixel where the two differ in size. The two may be
    // the same canvas, the rectangles overlapping.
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
// 200 %; at a ratio of 1 a pixel is a device pixel. Where the ratio makes a
// fraction of that, the bitmap covers the device pixels of the place it lies
// at, and what lies along its edges keeps one width (vcl/DevicePixels.h).
//
// It keeps a recipe to be drawn again at another ratio: its base (white, or
// a picture of a list, whose pixels it shares with every bitmap showing that
// picture at that ratio) and the few drawings on it since. A copy of a whole
// bitmap onto another shares both. Past a few drawings, or once its pixels
// are written through ScanLine, it keeps its pixels alone; taken to another
// ratio, it keeps them as its base at their own, stretched pixel by pixel at
// any other and the same again back at theirs.
class TBitmap {
public:
    // At one device pixel per pixel.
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
    // Drawn again at ratio device pixels per pixel, as it lies with its
    // top-left corner at (left, top) of a window: it covers the device pixels
    // from DevicePixel(left) to DevicePixel(left + Width()) across, and the
    // same down.
    void SetPixelRatio(double ratio, int left = 0, int top = 0);
    int PixelWidth() const { return FPixelWidth; }
    int PixelHeight() const { return FPixelHeight; }
    // Row y of the device pixels, PixelWidth() of them, each 0xFFRRGGBB.
    // Writing through it leaves the bitmap with its pixels alone.
    std::uint32_t* ScanLine(int y);
    const std::uint32_t* ScanLine(int y) const;

    // The size of what it keeps to be drawn again: its base and each
    // drawing since, those a copy took its part from counted in; 0 when it
    // keeps its pixels alone.
    std::size_t RecipeSize() const;

private:
    friend class TCanvas;
    friend class TImageList;
    // Shows a picture of the store, sized to it.
    void ShowPicture(std::shared_ptr<const vcl::graphics::PictureStore> store, int index, int width, int height);
    void DrawRectangle(const TRect& rect, const TPen& pen, const TBrush& brush);
    void CopyFrom(const TRect& dest, const TBitmap& source, const TRect& sourceRect);
    // Takes the recipe that draws what it shows now, unless it is too large
    // to keep: then its pixels, drawn from it first if they are not yet.
    void Record(std::shared_ptr<const vcl::graphics::Recipe> recipe);
    // What another bitmap copying from this one takes: its recipe, or its
    // pixels as they are.
    std::shared_ptr<const vcl::graphics::Recipe> Taken() const;

    // How its pixels lie on device pixels, at its ratio and place.
    vcl::graphics::DeviceGrid Grid() const;
    // Its size in device pixels from its size, ratio and place.
    void Place();
    // The pixels, drawn from the recipe when they are not yet.
    const std::vector<std::uint32_t>& Pixels() const;
    // The pixels to draw on: copied first if others share them.
    std::vector<std::uint32_t>& Own();
    std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(FPixelWidth); }

    double FPixelRatio;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    int FPixelWidth = 0;
    int FPixelHeight = 0;
    // Null when it keeps its pixels alone.
    std::shared_ptr<const vcl::graphics::Recipe> FRecipe;
    // The recipe drawn on its grid, drawn when first asked for; shared with
    // the list and other bitmaps until drawn on.
    mutable std::shared_ptr<const std::vector<std::uint32_t>> FPixels;
    // FPixels, when this bitmap made them and may write to them.
    mutable std::vector<std::uint32_t>* FWritable = nullptr;
    TCanvas FCanvas;
};

// A colour as a pixel of a bitmap, and back.
constexpr std::uint32_t PixelOf(TColor c)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16)
           | (static_cast<std::uint32_t>(GetGValue(c)) << 8) | static_cast<std::uint32_t>(GetBValue(c));
}
constexpr TColor ColorOf(std::uint32_t pixel)
{
    return RGB(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
}
