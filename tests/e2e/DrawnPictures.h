// The board's pictures as the drawing program made them for each ratio, to
// compare with what a window shows.
#pragma once

#include "XSession.h"

#include <cstdlib>
#include <string>

namespace e2e {

struct Scale {
    const char* factor;
    double ratio;
};

// The drawing program's pictures for a ratio: the empty tile and the five
// balls side by side.
inline Shot DrawnPictures(const Scale& scale)
{
    const std::string name = scale.ratio == 1.0 ? "pictures.png" : std::string("pictures@") + scale.factor + "x.png";
    return Shot::LoadPng(std::string(KUBRO_DRAWN_DIR) + "/" + name);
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
