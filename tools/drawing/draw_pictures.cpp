// Draws the board's six pictures and the game's icons.
//
//   draw_pictures OUTDIR [--ratios RATIO...] [--icons SIDE...]
//
// writes OUTDIR/pictures.png (the six 30 x 30 pictures side by side: the
// empty tile, then the blue, green, purple, red and yellow ball), the same
// drawn for screens of each RATIO device pixels per pixel as
// OUTDIR/pictures@RATIOx.png (60 x 60 each at 2), OUTDIR/form1-icon.png (the
// window's icon) and OUTDIR/MAINICON.png (the application's), each also as
// a 32-bit .bmp for the Windows build; the application's icon as
// OUTDIR/kubro.ico at the sizes Windows asks for; and the application's icon
// at each SIDE for the desktop's icon theme, as
// OUTDIR/hicolor/SIDExSIDE/apps/kubro.png; and OUTDIR/apple-touch-icon.png,
// the icon an iPhone's or iPad's home screen shows for the page.
#include "BitmapFile.h"
#include "IconFile.h"
#include "resources/Pictures.h"
#include "vcl/Platform.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <vector>

using namespace drawing;

namespace {

// What Windows picks from for the title bar, the task bar, Explorer's views
// and high-DPI screens; 30 is the design side, the same as MAINICON.png.
constexpr int IcoSides[] = {16, 30, 32, 48, 256};
// The side an iPhone's or iPad's home screen asks for at its finest.
constexpr int TouchIconSide = 180;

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

// The six pictures side by side, each side x side.
QImage Strip(int side)
{
    QImage strip(side * PictureCount, side, QImage::Format_RGB32);
    for (int i = 0; i < PictureCount; ++i) {
        const Image picture = DrawPicture(static_cast<Picture>(i), side, side, LineAtSide(side));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                strip.setPixel(i * side + x, y, picture.At(x, y));
    }
    return strip;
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
    std::vector<QString> ratios;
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
            ratios.push_back(word);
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
    bool ok = Save(Strip(DesignSide), out, "pictures") && Save(IconImage(Icon::Window, DesignSide), out, "form1-icon")
              && Save(IconImage(Icon::Application, DesignSide), out, "MAINICON") && WriteIco(out.filePath("kubro.ico"))
              && touchIcon.save(out.filePath("apple-touch-icon.png"));
    // A cell of 30 pixels covers its pixels' device pixels, rounded as the
    // game rounds them: 38 at 1.25, 45 at 1.5.
    for (const QString& ratio : ratios)
        ok =
            ok && Save(Strip(vcl::platform::DevicePixel(DesignSide, ratio.toDouble())), out, "pictures@" + ratio + "x");
    for (int side : themeSides)
        ok = ok && WriteThemeIcon(out, side);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the pictures to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
