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
    // bottom, read from the program's resources: the grid drawn for the
    // screen's pixel ratio (NAME_2X at 200 %, NAME_1_25X at 125 %) where there is one, else NAME
    // stretched. Throws Exception when there is no such picture or it is
    // smaller than one picture. The grids are read again for a bitmap of
    // another ratio.
    void AddGrid(const String& resource);

    // Sizes bitmap to the picture and draws the picture into it, as drawn
    // for the bitmap's ratio. False, with the bitmap left as it was, when
    // index is out of range.
    bool GetBitmap(int index, TBitmap* bitmap) const;

private:
    class Pictures;
    int FWidth;
    int FHeight;
    // Shared with the bitmaps drawn from it, which draw from it again at a
    // new ratio.
    std::shared_ptr<Pictures> FPictures;
};
