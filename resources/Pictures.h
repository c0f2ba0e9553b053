// The board's pictures and the game's icons, drawn at any size from one
// geometry, so a larger picture gains detail instead of blur. Plain C++: the
// program draws the board's pictures with it where it shows them, and the
// build draws the icons' files with it.
#pragma once

#include <cstdint>
#include <vector>

namespace drawing {

// The side the pictures were designed at: every length of the geometry is
// in pixels of this size, and at this side the pictures are exactly the
// ones the board shows.
constexpr int DesignSide = 30;

// Pixels 0xAARRGGBB, row after row from the top.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t At(int x, int y) const { return argb[Index(x, y)]; }
    void Set(int x, int y, std::uint32_t pixel) { argb[Index(x, y)] = pixel; }
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

// The board's pictures, in the order of the picture list.
enum class Picture { EmptyTile, Blue, Green, Purple, Red, Yellow };
constexpr int PictureCount = 6;

// One of the board's pictures, opaque, width x height pixels, its grey lines
// along the top and the left line pixels wide. At the design side with lines
// of one pixel it is the picture the board shows at one device pixel per
// pixel; larger, the same design with more detail, never another size's
// picture stretched.
Image DrawPicture(Picture picture, int width, int height, int line);

// The width of the tile's grey lines in a picture of that side drawn for
// itself, as an icon is: one pixel at the design side, two at twice the side.
int LineAtSide(int side);

// The blue ball cut out of its square, with alpha. The window's icon has
// the softer edge and keeps the tile's grey lines faintly; the
// application's has a tight edge and no lines.
enum class Icon { Window, Application };
Image DrawIcon(Icon icon, int side);

// The application's icon on an opaque square of the header's green, for
// home screens that show clear pixels as black and round the corners off
// themselves (an iPhone's or iPad's).
Image DrawTouchIcon(int side);

} // namespace drawing
