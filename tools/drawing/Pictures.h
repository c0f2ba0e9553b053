// The board's pictures and the game's icons, drawn at any side length from
// one geometry, so a larger picture gains detail instead of blur.
#pragma once

#include <QImage>

namespace drawing {

// The side the pictures were designed at: every length of the geometry is
// in pixels of this size, and at this side the pictures are exactly the
// ones the board shows.
constexpr int DesignSide = 30;

// The board's pictures, in the order of the picture strip.
enum class Picture { EmptyTile, Blue, Green, Purple, Red, Yellow };
constexpr int PictureCount = 6;

// One of the board's pictures, opaque, side x side pixels.
QImage DrawPicture(Picture picture, int side);

// The blue ball cut out of its square, with alpha. The window's icon has
// the softer edge and keeps the tile's grey lines faintly; the
// application's has a tight edge and no lines.
enum class Icon { Window, Application };
QImage DrawIcon(Icon icon, int side);

// The application's icon on an opaque square of the header's green, for
// home screens that show clear pixels as black and round the corners off
// themselves (an iPhone's or iPad's).
QImage DrawTouchIcon(int side);

} // namespace drawing
