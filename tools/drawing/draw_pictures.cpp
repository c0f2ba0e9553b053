// Draws the game's icons, and the board's pictures for the tests that
// compare what a window shows with them.
//
//   draw_pictures OUTDIR [--ratios RATIO...] [--icons SIDE...]
//
// writes OUTDIR/form1-icon.png (the window's icon) and OUTDIR/MAINICON.png
// (the application's), each also as a 32-bit .bmp for the programs to carry;
// the application's icon as OUTDIR/kubro.ico at the sizes Windows asks for;
// the application's icon at each SIDE for the desktop's icon theme, as
// OUTDIR/hicolor/SIDExSIDE/apps/kubro.png; OUTDIR/apple-touch-icon.png, the
// icon an iPhone's or iPad's home screen shows for the page; and for each
// RATIO, OUTDIR/board@RATIOx.png: the board as a window at that ratio shows
// it, six times one under another, every cell showing the empty tile, then
// the blue, green, purple, red and yellow ball.
#include "BitmapFile.h"
#include "IconFile.h"
#include "resources/Pictures.h"
#include "vcl/Platform.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

using namespace drawing;

namespace {

// What Windows picks from for the title bar, the task bar, Explorer's views
// and high-DPI screens; 30 is the design side, the same as MAINICON.png.
constexpr int IcoSides[] = {16, 30, 32, 48, 256};
// The side an iPhone's or iPad's home screen asks for at its finest.
constexpr int TouchIconSide = 180;

// The board: ten rows of ten cells of the design side, under the header.
constexpr int BoardCells = 10;
constexpr int HeaderHeight = 20;

QImage ToQImage(const Image& image, QImage::Format format)
{
    QImage converted(image.width, image.height, format);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            converted.setPixel(x, y, image.At(x, y));
    return converted;
}

// An icon as Qt's image, with its alpha.
QImage IconImage(Icon icon, int side)
{
    return ToQImage(DrawIcon(icon, side), QImage::Format_ARGB32);
}

// What the board shows at the ratio with every cell showing one picture,
// for each picture one under another: each cell covers the device pixels
// its place covers, rounded as the game rounds them, and its picture is
// drawn at that size, its grey lines as wide as one pixel there.
QImage Boards(double ratio)
{
    using vcl::platform::DevicePixel;
    const auto device = [ratio](int x) { return DevicePixel(x, ratio); };
    const int side = DesignSide, top = device(HeaderHeight);
    const int width = device(BoardCells * side), height = device(HeaderHeight + BoardCells * side) - top;
    const int line = std::max(1, device(1));
    QImage boards(width, PictureCount * height, QImage::Format_RGB32);
    for (int i = 0; i < PictureCount; ++i) {
        // A board's cells come in a few sizes only.
        std::map<std::pair<int, int>, Image> drawn;
        for (int row = 0; row < BoardCells; ++row)
            for (int col = 0; col < BoardCells; ++col) {
                const int left = device(col * side), upper = device(HeaderHeight + row * side);
                const std::pair size{device((col + 1) * side) - left, device(HeaderHeight + (row + 1) * side) - upper};
                auto found = drawn.find(size);
                if (found == drawn.end())
                    found =
                        drawn.emplace(size, DrawPicture(static_cast<Picture>(i), size.first, size.second, line)).first;
                const Image& cell = found->second;
                for (int y = 0; y < cell.height; ++y)
                    for (int x = 0; x < cell.width; ++x)
                        boards.setPixel(left + x, i * height + upper - top + y, cell.At(x, y));
            }
    }
    return boards;
}

bool WriteIco(const QString& path)
{
    std::vector<QImage> images;
    for (int side : IcoSides)
        images.push_back(IconImage(Icon::Application, side));
    const QByteArray ico = IconFile(images);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

// The picture as OUTDIR/STEM.png, and as OUTDIR/STEM.bmp for Windows.
bool Save(const QImage& image, const QDir& out, const QString& stem)
{
    const QByteArray bitmap = BitmapFile(image);
    QFile bmp(out.filePath(stem + ".bmp"));
    return image.save(out.filePath(stem + ".png")) && bmp.open(QIODevice::WriteOnly)
           && bmp.write(bitmap) == bitmap.size();
}

bool WriteThemeIcon(const QDir& out, int side)
{
    const QString size = QString::number(side);
    const QString folder = "hicolor/" + size + "x" + size + "/apps";
    return out.mkpath(folder) && IconImage(Icon::Application, side).save(out.filePath(folder + "/kubro.png"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--ratios RATIO...] [--icons SIDE...]\n", argv[0]);
        return 2;
    }
    std::vector<double> ratios;
    std::vector<int> themeSides;
    enum { None, Ratios, Icons } list = None;
    for (int i = 2; i < argc; ++i) {
        const QString word = QString::fromLocal8Bit(argv[i]);
        bool number = false;
        if (word == QLatin1String("--ratios")) {
            list = Ratios;
        } else if (word == QLatin1String("--icons")) {
            list = Icons;
        } else if (list == Ratios) {
            const double ratio = word.toDouble(&number);
            if (!number || ratio < 1 || ratio > 8) {
                std::fprintf(stderr, "%s: not a pixel ratio from 1 to 8: %s\n", argv[0], argv[i]);
                return 2;
            }
            ratios.push_back(ratio);
        } else if (list == Icons) {
            const int side = word.toInt(&number);
            if (!number || side < 1 || side > 1024) {
                std::fprintf(stderr, "%s: not a side from 1 to 1024: %s\n", argv[0], argv[i]);
                return 2;
            }
            themeSides.push_back(side);
        } else {
            std::fprintf(stderr, "%s: --ratios or --icons before %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage touchIcon = ToQImage(DrawTouchIcon(TouchIconSide), QImage::Format_RGB32);
    bool ok = Save(IconImage(Icon::Window, DesignSide), out, "form1-icon")
              && Save(IconImage(Icon::Application, DesignSide), out, "MAINICON") && WriteIco(out.filePath("kubro.ico"))
              && touchIcon.save(out.filePath("apple-touch-icon.png"));
    for (const double ratio : ratios)
        ok = ok && Boards(ratio).save(out.filePath("board@" + QString::number(ratio) + "x.png"));
    for (int side : themeSides)
        ok = ok && WriteThemeIcon(out, side);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the pictures to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
