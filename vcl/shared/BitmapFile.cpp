// Reading a 32-bit bitmap file in place: the file header, the information
// header that follows it, and the rows of pixels.
#include "BitmapFile.h"

#include "BitmapLayout.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vcl::platform {

Pixels ReadBitmapFile(const unsigned char* bytes, std::size_t size)
{
    using namespace bitmap;
    if (!bytes || size < FileHeaderSize + InfoHeaderSize)
        return {};
    const unsigned char* info = bytes + FileHeaderSize;
    const std::uint32_t infoSize = Read(info + InfoSizeAt, 4), offset = Read(bytes + PixelsAt, 4);
    const auto width = static_cast<std::int32_t>(Read(info + WidthAt, 4));
    const auto storedHeight = static_cast<std::int32_t>(Read(info + HeightAt, 4));
    // A negative height stores the rows from the top.
    const bool topDown = storedHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(storedHeight) : storedHeight;
    if (Read(bytes + TypeAt, 2) != Type || infoSize < InfoHeaderSize || Read(info + PlanesAt, 2) != 1
        || Read(info + BitCountAt, 2) != 32 || Read(info + CompressionAt, 4) != Uncompressed || width <= 0
        || height <= 0 || height > 0x7FFFFFFF || offset < std::uint64_t{FileHeaderSize} + infoSize || offset > size)
        return {};
    // Counted in 64 bits, which hold the product of any width and height, so
    // that it cannot wrap where a size is 32 bits (the page's); what passes
    // fits in the file, and so in a size.
    const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (count > (size - offset) / 4)
        return {};
    // Blue, green, red, alpha in a little-endian number is 0xAARRGGBB, so
    // the rows are copied as they lie.
    static_assert(std::endian::native == std::endian::little);
    Pixels pixels{width, static_cast<int>(height), std::vector<std::uint32_t>(static_cast<std::size_t>(count))};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < pixels.height; ++y) {
        const int row = topDown ? y : pixels.height - 1 - y;
        const unsigned char* from = bytes + offset + static_cast<std::size_t>(row) * rowBytes;
        std::memcpy(pixels.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), from, rowBytes);
    }
    return pixels;
}

} // namespace vcl::platform
