// The reader of the bitmap files the pictures are embedded as: a whole file
// reads back, and a header that says anything it cannot hold to gives an
// empty picture, without reading past the file's bytes; also where sizes are
// 32 bits (the page's), in which a width times a height can wrap.
#include "vcl/shared/BitmapFile.h"
#include "vcl/shared/BitmapLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

namespace bitmap = vcl::platform::bitmap;
using vcl::platform::ReadBitmapFile;

constexpr std::size_t Headers = bitmap::FileHeaderSize + bitmap::InfoHeaderSize;
constexpr std::uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, Clear = 0x00000000;

// A picture of 2 x 2 pixels, its rows stored as height says: from the
// bottom when it is positive, from the top when negative.
std::vector<unsigned char> FileOf(std::int32_t height, const std::vector<std::uint32_t>& stored)
{
    const auto size = static_cast<std::uint32_t>(Headers + stored.size() * 4);
    std::vector<unsigned char> file;
    for (unsigned char byte : bitmap::FileHeader(size, Headers))
        file.push_back(byte);
    for (unsigned char byte : bitmap::InfoHeader(2, height, static_cast<std::uint32_t>(stored.size() * 4)))
        file.push_back(byte);
    for (std::uint32_t pixel : stored)
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<unsigned char>(pixel >> (8 * i)));
    return file;
}

TEST(BitmapFile, AWholeFileReadsBackRowByRowFromTheTopOrFromTheBottom)
{
    // Red and green above blue and clear, either way.
    const struct {
        std::int32_t height;
        std::vector<std::uint32_t> stored;
    } files[] = {{-2, {Red, Green, Blue, Clear}}, {2, {Blue, Clear, Red, Green}}};
    for (const auto& [height, stored] : files) {
        const std::vector<unsigned char> file = FileOf(height, stored);
        const vcl::platform::Pixels read = ReadBitmapFile(file.data(), file.size());
        EXPECT_EQ(read.width, 2) << "height " << height;
        EXPECT_EQ(read.height, 2) << "height " << height;
        EXPECT_EQ(read.argb, (std::vector<std::uint32_t>{Red, Green, Blue, Clear})) << "height " << height;
    }
}

// A field of the file set to another value.
struct Field {
    std::size_t at;
    int bytes;
    std::uint32_t value;
};
constexpr std::size_t InInfo(std::size_t at)
{
    return bitmap::FileHeaderSize + at;
}

struct BadHeader {
    const char* what;
    std::vector<Field> fields;
    // How many bytes of the file are left at its end, if not all.
    std::size_t cutBy = 0;
};

TEST(BitmapFile, AHeaderThatSaysWhatTheFileCannotHoldGivesAnEmptyPicture)
{
    const BadHeader cases[] = {
        {"another kind of file", {{bitmap::TypeAt, 2, 0x4142}}},
        {"24 bits a pixel", {{InInfo(bitmap::BitCountAt), 2, 24}}},
        {"compressed", {{InInfo(bitmap::CompressionAt), 4, 3}}},
        {"no plane", {{InInfo(bitmap::PlanesAt), 2, 0}}},
        {"an information header of 12 bytes, an older kind", {{InInfo(bitmap::InfoSizeAt), 4, 12}}},
        {"an information header longer than any file, 14 bytes short of 2^32",
         {{InInfo(bitmap::InfoSizeAt), 4, 0xFFFFFFF2}}},
        {"pixels that begin inside the headers", {{bitmap::PixelsAt, 4, bitmap::FileHeaderSize}}},
        {"pixels that begin past the file's end", {{bitmap::PixelsAt, 4, Headers + 17}}},
        {"no width", {{InInfo(bitmap::WidthAt), 4, 0}}},
        {"a negative width", {{InInfo(bitmap::WidthAt), 4, static_cast<std::uint32_t>(-2)}}},
        {"no height", {{InInfo(bitmap::HeightAt), 4, 0}}},
        {"a height of -2^31, which has no positive", {{InInfo(bitmap::HeightAt), 4, 0x80000000}}},
        {"a width and height whose product is 2^32, 0 in 32 bits",
         {{InInfo(bitmap::WidthAt), 4, 0x10000}, {InInfo(bitmap::HeightAt), 4, 0x10000}}},
        {"the largest width and height, whose product is 1 in 32 bits",
         {{InInfo(bitmap::WidthAt), 4, 0x7FFFFFFF}, {InInfo(bitmap::HeightAt), 4, 0x7FFFFFFF}}},
        {"a pixel's last byte missing", {}, 1},
        {"its headers' last byte missing", {}, 17},
    };
    for (const BadHeader& c : cases) {
        std::vector<unsigned char> file = FileOf(-2, {Red, Green, Blue, Clear});
        for (const Field& field : c.fields)
            bitmap::Write(&file[field.at], field.value, field.bytes);
        file.resize(file.size() - c.cutBy);
        const vcl::platform::Pixels read = ReadBitmapFile(file.data(), file.size());
        EXPECT_EQ(read.width, 0) << c.what;
        EXPECT_EQ(read.height, 0) << c.what;
        EXPECT_TRUE(read.argb.empty()) << c.what;
    }
}

} // namespace
