// The application's icon as drawn for the desktop's theme and for Windows:
// each size drawn at its side from the ball's geometry, the same ball as the
// 30-pixel design, its outline as sharp as at the design side; the Windows
// icon file holding each size as drawn, small ones as bitmaps with alpha
// that every Windows reads, the largest as PNG.
#include "DrawnIcons.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace icons {
namespace {

TEST(ThemeIcons, EachIsASquareOfItsSideWithAnOpaqueBlueBallAndClearCorners)
{
    for (int side : ThemeSides) {
        SCOPED_TRACE(side);
        const QImage icon = ThemeIcon(side);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.width(), side);
        EXPECT_EQ(icon.height(), side);
        EXPECT_TRUE(icon.hasAlphaChannel());
        const QRgb centre = AtDesign(icon, 15, 14);
        EXPECT_EQ(qAlpha(centre), 255);
        EXPECT_GT(qBlue(centre), 2 * qRed(centre));
        EXPECT_GT(qBlue(centre), qGreen(centre));
        for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}})
            EXPECT_EQ(qAlpha(icon.pixel(x, y)), 0) << x << "," << y;
    }
}

// Walking in from each side through the ball's centre, the alpha only rises,
// and goes from clear to opaque within one or two pixels: an icon scaled up
// from a smaller bitmap would blur or step over many.
TEST(ThemeIcons, TheOutlineIsSmoothButOneOrTwoPixelsWideAtEverySize)
{
    for (int side : ThemeSides) {
        const QImage icon = ThemeIcon(side);
        ASSERT_EQ(icon.width(), side);
        // The row and the column through the disc's centre, (15, 14.6).
        const int row = static_cast<int>(14.6 * side / DesignSide);
        const int column = static_cast<int>(15.0 * side / DesignSide);
        const struct {
            const char* from;
            int x, y, dx, dy;
        } walks[] = {{"left", 0, row, 1, 0},
                     {"right", side - 1, row, -1, 0},
                     {"top", column, 0, 0, 1},
                     {"bottom", column, side - 1, 0, -1}};
        for (const auto& walk : walks) {
            SCOPED_TRACE(std::to_string(side) + " px from the " + walk.from);
            int partial = 0, last = 0;
            for (int i = 0; i < side / 2; ++i) {
                const int alpha = qAlpha(icon.pixel(walk.x + i * walk.dx, walk.y + i * walk.dy));
                ASSERT_GE(alpha, last) << "at step " << i;
                last = alpha;
                partial += alpha > 0 && alpha < 255;
            }
            EXPECT_EQ(last, 255);
            EXPECT_GE(partial, 1);
            EXPECT_LE(partial, 2);
        }
    }
}

// The disc, its highlight and its shading sit where the design puts them,
// in proportion to the side.
TEST(ThemeIcons, ShowTheDesignsBallInItsPlaceSizeAndShading)
{
    const QImage design = DesignIcon();
    ASSERT_EQ(design.width(), DesignSide);
    // Design pixels: the disc's centre (15, 14.6) and radius 11.6, the
    // brightest point of the design icon, and points across the shading.
    const double left = 3.4, right = 26.6, top = 3.0, bottom = 26.2;
    const double brightX = 16.5, brightY = 10.5;
    const std::pair<int, int> shading[] = {{20, 7}, {16, 10}, {14, 14}, {10, 18}};
    for (int side : ThemeSides) {
        SCOPED_TRACE(side);
        const QImage icon = ThemeIcon(side);
        ASSERT_EQ(icon.width(), side);
        const double unit = static_cast<double>(DesignSide) / side;
        int minX = side, maxX = -1, minY = side, maxY = -1, bestX = 0, bestY = 0, best = -1;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb p = icon.pixel(x, y);
                if (qAlpha(p) >= 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
                const int brightness = qRed(p) + qGreen(p) + qBlue(p);
                if (qAlpha(p) == 255 && brightness > best) {
                    best = brightness;
                    bestX = x;
                    bestY = y;
                }
            }
        EXPECT_NEAR(minX * unit, left, 1.0);
        EXPECT_NEAR((maxX + 1) * unit, right, 1.0);
        EXPECT_NEAR(minY * unit, top, 1.0);
        EXPECT_NEAR((maxY + 1) * unit, bottom, 1.0);
        EXPECT_NEAR((bestX + 0.5) * unit, brightX, 1.0);
        EXPECT_NEAR((bestY + 0.5) * unit, brightY, 1.0);
        for (const auto& [x, y] : shading) {
            const QRgb want = design.pixel(x, y), got = AtDesign(icon, x, y);
            EXPECT_NEAR(qRed(got), qRed(want), 12) << x << "," << y;
            EXPECT_NEAR(qGreen(got), qGreen(want), 12) << x << "," << y;
            EXPECT_NEAR(qBlue(got), qBlue(want), 12) << x << "," << y;
        }
    }
}

const QString Ico = Drawn + "/kubro.ico";
constexpr int IcoSides[] = {16, 30, 32, 48, 256};

QImage Premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A home screen that shows clear pixels as black (an iPhone's) gets the
// ball on the header's green, every pixel opaque, with the ball's outline
// blended into the green rather than into black or white.
TEST(TouchIcon, IsTheBallOnOpaqueGreenAtOneHundredAndEightyPixels)
{
    const QImage icon(Drawn + "/apple-touch-icon.png");
    ASSERT_FALSE(icon.isNull());
    ASSERT_EQ(icon.width(), 180);
    ASSERT_EQ(icon.height(), 180);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 180; ++x)
            ASSERT_EQ(qAlpha(icon.pixel(x, y)), 255) << x << "," << y;
    for (const auto& [x, y] : {std::pair{0, 0}, {179, 0}, {0, 179}, {179, 179}, {90, 2}})
        EXPECT_EQ(icon.pixel(x, y), qRgb(192, 220, 192)) << x << "," << y;
    const QRgb centre = AtDesign(icon, 15, 14);
    EXPECT_GT(qBlue(centre), 2 * qRed(centre));
    EXPECT_GT(qBlue(centre), qGreen(centre));
    // Walking in along the row through the ball's centre, the first pixel
    // of the outline is mostly the green it is blended into: blended into
    // black, as a clear pixel is shown, it would be dark.
    const int row = static_cast<int>(14.6 * 180 / DesignSide);
    int x = 0;
    while (x < 90 && icon.pixel(x, row) == qRgb(192, 220, 192))
        ++x;
    ASSERT_LT(x, 90);
    EXPECT_GT(x, 10);
    EXPECT_GT(qGreen(icon.pixel(x, row)), 150) << x;
}

TEST(WindowsIcon, HoldsEachSizeAsTheImageDrawnAtThatSize)
{
    QImageReader reader(Ico, "ico");
    ASSERT_EQ(reader.imageCount(), static_cast<int>(std::size(IcoSides))) << reader.errorString().toStdString();
    for (int i = 0; i < reader.imageCount(); ++i) {
        const int side = IcoSides[i];
        SCOPED_TRACE(side);
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_EQ(image.width(), side);
        ASSERT_EQ(image.height(), side);
        ASSERT_TRUE(image.hasAlphaChannel());
        // Fully transparent pixels keep no colour once read, so compare as
        // the screen would blend them.
        const QImage drawn = Premultiplied(side == DesignSide ? DesignIcon() : ThemeIcon(side));
        ASSERT_EQ(drawn.width(), side);
        EXPECT_TRUE(Premultiplied(image) == drawn);
    }
}

TEST(WindowsIcon, SmallSizesAreThirtyTwoBitBitmapsAndTheLargestIsPng)
{
    QFile file(Ico);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    const auto u16 = [&ico](qsizetype at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
    const auto u32 = [&ico](qsizetype at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
    ASSERT_GE(ico.size(), 6);
    EXPECT_EQ(u16(2), 1) << "an icon, not a cursor";
    ASSERT_EQ(u16(4), std::size(IcoSides));
    for (std::size_t i = 0; i < std::size(IcoSides); ++i) {
        const int side = IcoSides[i];
        SCOPED_TRACE(side);
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        EXPECT_EQ(static_cast<unsigned char>(ico[entry]), side % 256) << "a side of 256 is written as 0";
        EXPECT_EQ(u16(entry + 6), 32) << "bits per pixel";
        const quint32 size = u32(entry + 8), offset = u32(entry + 12);
        ASSERT_LE(qsizetype(offset) + qsizetype(size), ico.size());
        if (side == 256) {
            EXPECT_TRUE(ico.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
            continue;
        }
        // The bitmap's header: its size, its side, twice the rows for the
        // colours and the mask, 32 bits, uncompressed.
        EXPECT_EQ(u32(offset), 40u);
        EXPECT_EQ(u32(offset + 4), static_cast<quint32>(side));
        EXPECT_EQ(u32(offset + 8), static_cast<quint32>(2 * side));
        EXPECT_EQ(u16(offset + 14), 32);
        EXPECT_EQ(u32(offset + 16), 0u);
        const quint32 maskRow = (side + 31) / 32 * 4;
        EXPECT_EQ(size, 40 + side * side * 4 + maskRow * side);
    }
}

} // namespace
} // namespace icons
