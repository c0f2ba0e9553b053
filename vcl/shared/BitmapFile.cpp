// Reading a 32-bit bitmap file in place: the file header, the information
// header that follows it, and the rows of pixels.
#include "BitmapFile.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace vcl::platform {
namespace {

// Numbers in the file are stored least significant byte first.
std::uint32_t Unsigned(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

std::int32_t Signed32(const unsigned char* at)
{
    return static_cast<std::int32_t>(Unsigned(at, 4));
}

// The file header (14 bytes) and the information header (40 bytes).
constexpr std::size_t FileHeader = 14, InfoHeader = 40;
constexpr std::uint32_t Uncompressed = 0;

} // namespace

Pixels ReadBitmapFile(const unsigned char* bytes, std::size_t size)
{
    if (!bytes || size < FileHeader + InfoHeader)
        return {};
    const unsigned char* info = bytes + FileHeader;
    const std::uint32_t type = Unsigned(bytes, 2), offset = Unsigned(bytes + 10, 4);
    const std::int32_t width = Signed32(info + 4), storedHeight = Signed32(info + 8);
    const std::uint32_t bitCount = Unsigned(info + 14, 2), compression = Unsigned(info + 16, 4);
    // A negative height stores the rows from the top.
    const bool topDown = storedHeight < 0;
    const std::int64_t height = topDown ? -static_cast<std::int64_t>(storedHeight) : storedHeight;
    if (type != 0x4D42 || bitCount != 32 || compression != Uncompressed || width <= 0 || height <= 0
        || height > 0x7FFFFFFF || offset > size)
        return {};
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if ((size - offset) / 4 < count)
        return {};
    // Blue, green, red, alpha in a little-endian number is 0xAARRGGBB, so
    // the rows are copied as they lie.
    static_assert(std::endian::native == std::endian::little);
    Pixels pixels{width, static_cast<int>(height), std::vector<std::uint32_t>(count)};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < pixels.height; ++y) {
        const int row = topDown ? y : pixels.height - 1 - y;
        const unsigned char* from = bytes + offset + static_cast<std::size_t>(row) * rowBytes;
        std::memcpy(pixels.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), from, rowBytes);
    }
    return pixels;
}

} // namespace vcl::platform
