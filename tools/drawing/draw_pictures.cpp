// Draws the board's six pictures and the game's icons.
//
//   draw_pictures OUTDIR [--ratios RATIO...] [--icons SIDE...]
//
// writes OUTDIR/pictures.png (the six 30 x 30 pictures side by side: the
// empty tile, then the blue, green, purple, red and yellow ball), the same
// drawn for screens of each RATIO device pixels per pixel as
// OUTDIR/pictures@RATIOx.png (60 x 60 each at 2),
// OUTDIR/form1-icon.png (the window's icon), OUTDIR/MAINICON.png and
// OUTDIR/kubro.ico (the application's icon), and the application's icon at
// each SIDE for the desktop's icon theme, as
// OUTDIR/hicolor/SIDExSIDE/apps/kubro.png.
#include "IconFile.h"
#include "Pictures.h"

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

// The six pictures side by side, each side x side.
QImage Strip(int side)
{
    QImage strip(side * PictureCount, side, QImage::Format_RGB32);
    for (int i = 0; i < PictureCount; ++i) {
        const QImage picture = DrawPicture(static_cast<Picture>(i), side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                strip.setPixel(i * side + x, y, picture.pixel(x, y));
    }
    return strip;
}

bool WriteIco(const QString& path)
{
    std::vector<QImage> images;
    for (int side : IcoSides)
        images.push_back(DrawIcon(Icon::Application, side));
    const QByteArray ico = IconFile(images);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

bool WriteThemeIcon(const QDir& out, int side)
{
    const QString size = QString::number(side);
    const QString folder = "hicolor/" + size + "x" + size + "/apps";
    return out.mkpath(folder) && DrawIcon(Icon::Application, side).save(out.filePath(folder + "/kubro.png"));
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
    bool ok = Strip(DesignSide).save(out.filePath("pictures.png"))
              && DrawIcon(Icon::Window, DesignSide).save(out.filePath("form1-icon.png"))
              && DrawIcon(Icon::Application, DesignSide).save(out.filePath("MAINICON.png"))
              && WriteIco(out.filePath("kubro.ico"));
    // A cell of 30 pixels covers its pixels' device pixels, rounded as the
    // game rounds them: 38 at 1.25, 45 at 1.5.
    for (const QString& ratio : ratios)
        ok = ok
             && Strip(static_cast<int>(DesignSide * ratio.toDouble() + 0.5))
                    .save(out.filePath("pictures@" + ratio + "x.png"));
    for (int side : themeSides)
        ok = ok && WriteThemeIcon(out, side);
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the pictures to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
