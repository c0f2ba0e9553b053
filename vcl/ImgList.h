// TImageList: equally sized pictures, addressed by index.
#pragma once

#include "Classes.h"
#include "Graphics.h"

#include <memory>
#include <vector>

class TImageList : public TComponent {
public:
    TImageList(TComponent* owner, int width, int height);
    ~TImageList() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const;

    // Adds every picture of a grid of them, left to right and top to
    // bottom, read from the program's resources. At each pixel ratio a
    // bitmap shows them at, the grid is the one drawn for it (NAME_2X at
    // 200 %, NAME_1_25X at 125 %) where there is one, else NAME stretched.
    // Throws Exception when there is no such picture or it is smaller than
    // one picture.
    void AddGrid(const String& resource);

    // Sizes bitmap to the picture and draws the picture into it, at the
    // bitmap's ratio; every bitmap showing that picture at that ratio shares
    // its pixels. False, with the bitmap left as it was, when index is out
    // of range.
    bool GetBitmap(int index, TBitmap* bitmap) const;

private:
    class Pictures;
    int FWidth;
    int FHeight;
    // Shared with the bitmaps that show its pictures.
    std::shared_ptr<Pictures> FPictures;
};
