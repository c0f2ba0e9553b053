// Draws the board's six pictures and the two icons.
//
//   draw_pictures OUTDIR
//
// writes OUTDIR/pictures.png (the six 30 x 30 pictures side by side: the
// empty tile, then the blue, green, purple, red and yellow ball),
// OUTDIR/form1-icon.png (the window's icon), OUTDIR/MAINICON.png and
// OUTDIR/kubro.ico (the application's icon).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int Side = 30;
constexpr int TileR = 168, TileG = 206, TileB = 141;
constexpr int Grey = 128;

// The ball's disc, in pixel coordinates (pixel x covers x to x + 1).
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

double Clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// How much of pixel (x, y) the disc covers, by 4 x 4 supersampling.
double Coverage(int x, int y, double radius)
{
    int inside = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double px = x + (i + 0.5) / 4 - CentreX;
            const double py = y + (j + 0.5) / 4 - CentreY;
            inside += px * px + py * py <= radius * radius;
        }
    return inside / 16.0;
}

// The offset added to the tile behind a ball: +12 top left, +32 top right,
// +2 bottom right, -5 bottom left, bilinear in between.
double BackgroundOffset(int x, int y)
{
    const double u = x / 29.0;
    const double v = y / 29.0;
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

// The white highlight: +45 at its peak, half of it 3.5 pixels away.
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

QRgb Tile(int x, int y)
{
    if (x == 0 || y == 0)
        return qRgb(Grey, Grey, Grey);
    return qRgb(TileR, TileG, TileB);
}

QImage EmptyTile()
{
    QImage image(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            image.setPixel(x, y, Tile(x, y));
    return image;
}

// The ball alone: its colour at every pixel it touches, and how much of
// the pixel it covers.
struct BallPixel {
    QRgb colour;
    double cover;
};

BallPixel BallAt(const BallColour& colour, int x, int y, double radius)
{
    const double cx = x + 0.5, cy = y + 0.5;
    const double body = Body(cx - CentreX, cy - CentreY);
    const double light = Highlight(cx, cy);
    return {qRgb(Level(body * colour.r + light), Level(body * colour.g + light),
                 Level(body * colour.b + light)),
            Coverage(x, y, radius)};
}

QImage Ball(const BallColour& colour)
{
    QImage image(Side, Side, QImage::Format_RGB32);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            if (x == 0 || y == 0) {
                image.setPixel(x, y, Tile(x, y));
                continue;
            }
            const double cx = x + 0.5 - CentreX, cy = y + 0.5 - CentreY;
            const double r = std::sqrt(cx * cx + cy * cy);
            double offset = BackgroundOffset(x, y);
            // A faint light ring just outside the ball.
            offset += 6.5 * (1 - SmoothStep(0.0, 1.2, std::abs(r - Radius - 0.6)));
            const double back[3] = {TileR + offset, TileG + offset, TileB + offset};
            const BallPixel ball = BallAt(colour, x, y, Radius);
            const double a = ball.cover;
            image.setPixel(x, y, qRgb(Level(qRed(ball.colour) * a + back[0] * (1 - a)),
                                      Level(qGreen(ball.colour) * a + back[1] * (1 - a)),
                                      Level(qBlue(ball.colour) * a + back[2] * (1 - a))));
        }
    return image;
}

// The blue ball cut out of its square. The window's icon has the softer
// edge and keeps the grey lines faintly; the application's is tighter.
QImage Icon(const QImage& bluePicture, double featherWidth, bool keepLines)
{
    QImage icon(Side, Side, QImage::Format_ARGB32);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const double cx = x + 0.5 - CentreX, cy = y + 0.5 - CentreY;
            const double r = std::sqrt(cx * cx + cy * cy);
            double alpha = 1 - SmoothStep(Radius - featherWidth, Radius + 0.5, r);
            if (keepLines && (x == 0 || y == 0))
                alpha = std::max(alpha, 0.08);
            const QRgb c = bluePicture.pixel(x, y);
            icon.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), Level(alpha * 255)));
        }
    return icon;
}

// A Windows icon file holding one PNG image.
bool WriteIco(const QString& path, const QString& pngPath)
{
    QFile png(pngPath);
    if (!png.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = png.readAll();
    QByteArray ico;
    auto put16 = [&ico](quint16 v) { v = qToLittleEndian(v); ico.append(reinterpret_cast<const char*>(&v), 2); };
    auto put32 = [&ico](quint32 v) { v = qToLittleEndian(v); ico.append(reinterpret_cast<const char*>(&v), 4); };
    put16(0);
    put16(1); // icon
    put16(1); // one image
    ico.append(char(Side));
    ico.append(char(Side));
    ico.append(char(0)); // no palette
    ico.append(char(0));
    put16(1);  // planes
    put16(32); // bits per pixel
    put32(static_cast<quint32>(data.size()));
    put32(6 + 16);
    ico.append(data);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QImage strip(Side * 6, Side, QImage::Format_RGB32);
    QImage blue;
    for (int i = 0; i < 6; ++i) {
        const QImage picture = i == 0 ? EmptyTile() : Ball(Colours[i - 1]);
        if (i == 1)
            blue = picture;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                strip.setPixel(i * Side + x, y, picture.pixel(x, y));
    }
    const bool ok = strip.save(out.filePath("pictures.png"))
                    && Icon(blue, 1.6, true).save(out.filePath("form1-icon.png"))
                    && Icon(blue, 0.8, false).save(out.filePath("MAINICON.png"))
                    && WriteIco(out.filePath("kubro.ico"), out.filePath("MAINICON.png"));
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the pictures to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
