// TImageList: equally sized pictures, addressed by index, each drawn at the
// size in device pixels it is shown at.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <cstdint>
#include <memory>
#include <vector>

// Draws picture index of a list at width x height device pixels, a line one
// pixel wide being line device pixels wide there: opaque pixels 0xFFRRGGBB,
// row after row from the top.
using TPictureDrawing = std::vector<std::uint32_t> (*)(int index, int width, int height, int line);

class TImageList : public TComponent {
public:
    TImageList(TComponent* owner, int width, int height);
    ~TImageList() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const;

    // Adds count pictures, numbered on from those there, drawn by drawing
    // (its index 0 the first of them) at each ratio and size in device
    // pixels a bitmap shows them at, when first shown so, and never
    // stretched from another size.
    void AddDrawn(int count, TPictureDrawing drawing);

    // Sizes bitmap to the picture and draws the picture into it, at the
    // bitmap's ratio and place; every bitmap showing that picture at that
    // ratio and size shares its pixels. False, with the bitmap left as it
    // was, when index is out of range.
    bool GetBitmap(int index, TBitmap* bitmap) const;

private:
    class Pictures;
    int FWidth;
    int FHeight;
    // Shared with the bitmaps that show its pictures.
    std::shared_ptr<Pictures> FPictures;
};
