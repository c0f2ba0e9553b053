// The ball, its tile and the icons as functions of a point in the design's
// coordinates, sampled once for every pixel of the size asked for.
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace drawing {
namespace {

constexpr int TileR = 168, TileG = 206, TileB = 141;
constexpr int Grey = 128;

// The ball's disc, in design coordinates (design pixel x covers x to x + 1).
constexpr double CentreX = 15.0;
constexpr double CentreY = 14.6;
constexpr double Radius = 11.6;

// Each ball is one brightness profile times a colour of its own.
struct BallColour {
    double r, g, b;
};
constexpr BallColour Colours[5] = {
    {0.03, 0.30, 0.70},  // blue
    {0.365, 0.86, 0.0},  // green
    {0.855, 0.0, 0.855}, // purple
    {1.0, 0.0, 0.0},     // red
    {1.30, 1.09, 0.0},   // yellow
};

// Pixels as 0xAARRGGBB, and their channels.
std::uint32_t Rgb(int r, int g, int b)
{
    return 0xFF000000u | static_cast<std::uint32_t>(r & 0xFF) << 16 | static_cast<std::uint32_t>(g & 0xFF) << 8
           | static_cast<std::uint32_t>(b & 0xFF);
}
std::uint32_t Rgba(int r, int g, int b, int a)
{
    return (Rgb(r, g, b) & 0xFFFFFFu) | static_cast<std::uint32_t>(a & 0xFF) << 24;
}
int Red(std::uint32_t p)
{
    return static_cast<int>(p >> 16 & 0xFF);
}
int Green(std::uint32_t p)
{
    return static_cast<int>(p >> 8 & 0xFF);
}
int Blue(std::uint32_t p)
{
    return static_cast<int>(p & 0xFF);
}
int Alpha(std::uint32_t p)
{
    return static_cast<int>(p >> 24);
}

// All clear, to be drawn on.
Image Blank(int width, int height)
{
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
}

// Where the pixels of a picture of a given size fall in the design.
struct Grid {
    Grid(int width, int height, int line)
        : Width(width), Height(height), UnitX(static_cast<double>(DesignSide) / width),
          UnitY(static_cast<double>(DesignSide) / height), Line(line)
    {
    }
    explicit Grid(int side) : Grid(side, side, LineAtSide(side)) {}
    // A position along a row or a column of pixels, in design pixels.
    double DesignX(double pixel) const { return pixel * UnitX; }
    double DesignY(double pixel) const { return pixel * UnitY; }
    bool OnLine(int x, int y) const { return x < Line || y < Line; }

    int Width, Height;
    // Design pixels per pixel: edges that should stay one pixel sharp are
    // measured in it, so they do not blur as the picture grows.
    double UnitX, UnitY;
    // The tile's grey lines, as wide as the picture is asked to have them.
    int Line;
};

double Clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// The distance of a pixel's centre from the ball's centre, in design pixels.
double FromCentre(const Grid& grid, int x, int y)
{
    const double cx = grid.DesignX(x + 0.5) - CentreX, cy = grid.DesignY(y + 0.5) - CentreY;
    return std::sqrt(cx * cx + cy * cy);
}

// How much of pixel (x, y) the disc covers, by 4 x 4 supersampling.
double Coverage(const Grid& grid, int x, int y, double radius)
{
    int inside = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double px = grid.DesignX(x + (i + 0.5) / 4) - CentreX;
            const double py = grid.DesignY(y + (j + 0.5) / 4) - CentreY;
            inside += px * px + py * py <= radius * radius;
        }
    return inside / 16.0;
}

// The offset added to the tile behind a ball: +12 top left, +32 top right,
// +2 bottom right, -5 bottom left, bilinear from the first pixel to the last.
double BackgroundOffset(const Grid& grid, int x, int y)
{
    const double u = x / static_cast<double>(std::max(1, grid.Width - 1));
    const double v = y / static_cast<double>(std::max(1, grid.Height - 1));
    const double top = 12 + (32 - 12) * u;
    const double bottom = -5 + (2 - -5) * u;
    return top + (bottom - top) * v;
}

// Brightness of the body, red-ball units: brightest up and to the right,
// falling off towards the lower left, darkest along the outline.
double Body(double dx, double dy)
{
    // Position along the light's direction, up and to the right.
    const double t = dx * 0.555 - dy * 0.832;
    const double lit = 171.9 + 6.74 * t - 0.519 * t * t;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double rim = 1 - 0.84 * SmoothStep(9.0, 12.0, r);
    return std::max(0.0, lit * rim);
}

// The white highlight: +45 at its peak, half of it 3.5 design pixels away.
double Highlight(double x, double y)
{
    const double dx = x - 16.5;
    const double dy = y - 11.0;
    const double d2 = dx * dx + dy * dy;
    if (d2 > 49)
        return 0;
    return 45 * std::exp(-d2 / 18.0) * (1 - SmoothStep(5.5, 7.0, std::sqrt(d2)));
}

int Level(double v)
{
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

std::uint32_t Tile(const Grid& grid, int x, int y)
{
    if (grid.OnLine(x, y))
        return Rgb(Grey, Grey, Grey);
    return Rgb(TileR, TileG, TileB);
}

Image EmptyTile(const Grid& grid)
{
    Image image = Blank(grid.Width, grid.Height);
    for (int y = 0; y < grid.Height; ++y)
        for (int x = 0; x < grid.Width; ++x)
            image.Set(x, y, Tile(grid, x, y));
    return image;
}

// The ball alone: its colour at every pixel it touches, and how much of
// the pixel it covers.
struct BallPixel {
    std::uint32_t colour;
    double cover;
};

BallPixel BallAt(const Grid& grid, const BallColour& colour, int x, int y)
{
    const double cx = grid.DesignX(x + 0.5), cy = grid.DesignY(y + 0.5);
    const double body = Body(cx - CentreX, cy - CentreY);
    const double light = Highlight(cx, cy);
    return {Rgb(Level(body * colour.r + light), Level(body * colour.g + light), Level(body * colour.b + light)),
            Coverage(grid, x, y, Radius)};
}

Image Ball(const Grid& grid, const BallColour& colour)
{
    Image image = Blank(grid.Width, grid.Height);
    for (int y = 0; y < grid.Height; ++y)
        for (int x = 0; x < grid.Width; ++x) {
            if (grid.OnLine(x, y)) {
                image.Set(x, y, Tile(grid, x, y));
                continue;
            }
            const double r = FromCentre(grid, x, y);
            double offset = BackgroundOffset(grid, x, y);
            // A faint light ring just outside the ball.
            offset += 6.5 * (1 - SmoothStep(0.0, 1.2, std::abs(r - Radius - 0.6)));
            const double back[3] = {TileR + offset, TileG + offset, TileB + offset};
            const BallPixel ball = BallAt(grid, colour, x, y);
            const double a = ball.cover;
            image.Set(x, y,
                      Rgb(Level(Red(ball.colour) * a + back[0] * (1 - a)),
                          Level(Green(ball.colour) * a + back[1] * (1 - a)),
                          Level(Blue(ball.colour) * a + back[2] * (1 - a))));
        }
    return image;
}

} // namespace

Image DrawPicture(Picture picture, int width, int height, int line)
{
    const Grid grid(width, height, line);
    if (picture == Picture::EmptyTile)
        return EmptyTile(grid);
    return Ball(grid, Colours[static_cast<int>(picture) - 1]);
}

int LineAtSide(int side)
{
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) / DesignSide)));
}

Image DrawIcon(Icon icon, int side)
{
    const Grid grid(side);
    const Image blue = DrawPicture(Picture::Blue, side, side, grid.Line);
    // The fade from opaque to clear, inside and outside the ball's outline,
    // in pixels of the icon: the edge stays as sharp at 256 pixels as at 16.
    const bool window = icon == Icon::Window;
    const double inner = (window ? 1.6 : 0.8) * grid.UnitX;
    const double outer = 0.5 * grid.UnitX;
    Image image = Blank(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double alpha = 1 - SmoothStep(Radius - inner, Radius + outer, FromCentre(grid, x, y));
            if (window && grid.OnLine(x, y))
                alpha = std::max(alpha, 0.08);
            const std::uint32_t c = blue.At(x, y);
            image.Set(x, y, Rgba(Red(c), Green(c), Blue(c), Level(alpha * 255)));
        }
    return image;
}

Image DrawTouchIcon(int side)
{
    // The header's colour (clMoneyGreen), which the page's theme names too.
    constexpr int GroundR = 192, GroundG = 220, GroundB = 192;
    const Image ball = DrawIcon(Icon::Application, side);
    Image image = Blank(side, side);
    const auto over = [](int top, int ground, double alpha) { return Level(top * alpha + ground * (1 - alpha)); };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::uint32_t c = ball.At(x, y);
            const double alpha = Alpha(c) / 255.0;
            image.Set(x, y,
                      Rgb(over(Red(c), GroundR, alpha), over(Green(c), GroundG, alpha), over(Blue(c), GroundB, alpha)));
        }
    return image;
}

} // namespace drawing
