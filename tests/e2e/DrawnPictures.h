// The board as the drawing program draws it at each ratio, to compare with
// what a window shows.
#pragma once

#include "Board.h"
#include "XSession.h"

#include <cstdlib>
#include <string>

namespace e2e {

struct Scale {
    const char* factor;
    double ratio;
};

// Where a cell lies on the window's device pixels at the ratio.
inline Rect CellPlace(int row, int col, double ratio)
{
    const int left = Device(col * CellSide, ratio), top = Device(Header + row * CellSide, ratio);
    return {left, top, Device((col + 1) * CellSide, ratio) - left, Device(Header + (row + 1) * CellSide, ratio) - top};
}

// The drawing program's boards for a ratio (board@RATIOx.png): the board as
// the window shows it with every cell showing the empty tile, then each
// ball, one board under another.
class DrawnBoards {
public:
    explicit DrawnBoards(const Scale& scale)
        : FRatio(scale.ratio), FSheet(Shot::LoadPng(std::string(KUBRO_DRAWN_DIR) + "/board@" + scale.factor + "x.png"))
    {
    }
    bool Read() const { return FSheet.height > 0; }

    // What the cell shows with the picture, as drawn for its place.
    Shot Cell(int picture, int row, int col) const
    {
        const Rect place = CellPlace(row, col, FRatio);
        const int top = Device(Header, FRatio), height = FSheet.height / 6;
        return FSheet.Part(place.x, picture * height + place.y - top, place.width, place.height);
    }

private:
    double FRatio;
    Shot FSheet;
};

// How many columns of a picture's middle half across are the column before
// them again, as in a picture stretched pixel by pixel from a smaller one.
inline int RepeatedColumns(const Shot& picture)
{
    int repeated = 0;
    for (int x = picture.width / 4 + 1; x < picture.width - picture.width / 4; ++x) {
        bool same = true;
        for (int y = 0; y < picture.height && same; ++y)
            same = picture.At(x, y) == picture.At(x - 1, y);
        repeated += same;
    }
    return repeated;
}

// A picture of side pixels stretched to another side, pixel by pixel.
inline Shot Stretched(const Shot& picture, int side)
{
    Shot stretched{side, side, {}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            stretched.pixels.push_back(picture.At(x * picture.width / side, y * picture.height / side));
    return stretched;
}

// How far two pictures of one size lie apart: the differences of their
// channels added up over every pixel, divided by the number of pixels.
inline double Distance(const Shot& a, const Shot& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g)
               + std::abs(a.pixels[i].b - b.pixels[i].b);
    return sum / static_cast<double>(a.pixels.size());
}

} // namespace e2e
