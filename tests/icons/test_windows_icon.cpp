// The Windows icon file: the application's icon at each size Windows picks
// from, each the same image as the one drawn at that size, small ones as
// bitmaps with alpha that every Windows reads, the largest as PNG.
#include "DrawnIcons.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

namespace icons {
namespace {

const QString Ico = Drawn + "/kubro.ico";
constexpr int IcoSides[] = {16, 30, 32, 48, 256};

QImage Premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
