// Where a 32-bit bitmap file's headers keep what they say: for the reader of
// the program's pictures (BitmapFile.cpp) and for the drawing program, which
// writes them and the bitmaps inside the icons. Every number is stored least
// significant byte first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vcl::platform::bitmap {

// The file header, at the file's start.
constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t TypeAt = 0, FileSizeAt = 2, PixelsAt = 10;
constexpr std::uint32_t Type = 0x4D42; // "BM"

// The information header, after the file header (an icon's bitmap begins
// with it). Later kinds of it are longer and begin with the same fields.
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t InfoSizeAt = 0, WidthAt = 4, HeightAt = 8, PlanesAt = 12, BitCountAt = 14, CompressionAt = 16,
                      ImageSizeAt = 20;
constexpr std::uint32_t Uncompressed = 0;

inline std::uint32_t Read(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

inline void Write(unsigned char* at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i, value >>= 8)
        at[i] = static_cast<unsigned char>(value & 0xFF);
}

using FileHeaderBytes = std::array<unsigned char, FileHeaderSize>;
using InfoHeaderBytes = std::array<unsigned char, InfoHeaderSize>;

// The file header of a file of size bytes whose pixels begin at pixels.
inline FileHeaderBytes FileHeader(std::uint32_t size, std::uint32_t pixels)
{
    FileHeaderBytes header{};
    Write(&header[TypeAt], Type, 2);
    Write(&header[FileSizeAt], size, 4);
    Write(&header[PixelsAt], pixels, 4);
    return header;
}

// The information header of uncompressed 32-bit pixels on one plane,
// imageSize bytes of them; a negative height stores the rows from the top.
inline InfoHeaderBytes InfoHeader(std::int32_t width, std::int32_t height, std::uint32_t imageSize)
{
    InfoHeaderBytes header{};
    Write(&header[InfoSizeAt], InfoHeaderSize, 4);
    Write(&header[WidthAt], static_cast<std::uint32_t>(width), 4);
    Write(&header[HeightAt], static_cast<std::uint32_t>(height), 4);
    Write(&header[PlanesAt], 1, 2);
    Write(&header[BitCountAt], 32, 2);
    Write(&header[CompressionAt], Uncompressed, 4);
    Write(&header[ImageSizeAt], imageSize, 4);
    return header;
}

} // namespace vcl::platform::bitmap
