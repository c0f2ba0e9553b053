// Pictures from the program's resources: bitmap files read in place, and
// icons, loaded by the system or made from a picture scaled by area.
#include "Win32Pictures.h"

#include "vcl/shared/BitmapFile.h"

#include <algorithm>
#include <cstring>

namespace vcl::win32 {
namespace {

// The picture at side x side pixels, each the average of the part of the
// picture it covers, weighted by alpha so that no colour of a clear pixel
// bleeds into the edge; straight alpha, 0xAARRGGBB.
std::vector<std::uint32_t> ScaledByArea(const platform::Pixels& picture, int side)
{
    std::vector<std::uint32_t> scaled(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    const double across = static_cast<double>(picture.width) / side, down = static_cast<double>(picture.height) / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            double weight = 0, alpha = 0, red = 0, green = 0, blue = 0;
            const double left = x * across, right = (x + 1) * across, top = y * down, bottom = (y + 1) * down;
            for (int sy = static_cast<int>(top); sy < bottom && sy < picture.height; ++sy)
                for (int sx = static_cast<int>(left); sx < right && sx < picture.width; ++sx) {
                    const double part = (std::min<double>(sx + 1, right) - std::max<double>(sx, left))
                                        * (std::min<double>(sy + 1, bottom) - std::max<double>(sy, top));
                    const std::uint32_t p = picture.argb[static_cast<std::size_t>(sy) * picture.width + sx];
                    const double a = (p >> 24) / 255.0;
                    weight += part;
                    alpha += part * a;
                    red += part * a * ((p >> 16) & 0xFF);
                    green += part * a * ((p >> 8) & 0xFF);
                    blue += part * a * (p & 0xFF);
                }
            if (alpha <= 0)
                continue;
            const auto level = [](double v) { return static_cast<std::uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
            scaled[static_cast<std::size_t>(y) * side + x] = level(alpha / weight * 255) << 24
                                                             | level(red / alpha) << 16 | level(green / alpha) << 8
                                                             | level(blue / alpha);
        }
    return scaled;
}

// A 32-bit icon of straight-alpha pixels, rows from the top.
OwnedIcon IconOf(const std::vector<std::uint32_t>& argb, int side)
{
    BITMAPINFO info = TopDown32(side, side);
    void* bits = nullptr;
    OwnedBitmap colour(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The alpha decides; the mask only has to be there.
    OwnedBitmap mask(CreateBitmap(side, side, 1, 1, nullptr));
    if (!colour || !mask)
        return {};
    std::memcpy(bits, argb.data(), argb.size() * sizeof(argb[0]));
    ICONINFO parts{TRUE, 0, 0, mask.get(), colour.get()};
    return OwnedIcon(CreateIconIndirect(&parts));
}

} // namespace

platform::Pixels ReadPicture(const platform::Text& name)
{
    const HRSRC found = FindResourceW(nullptr, Wide(name), RT_RCDATA);
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const auto* bytes = static_cast<const unsigned char*>(loaded ? LockResource(loaded) : nullptr);
    return platform::ReadBitmapFile(bytes, found ? SizeofResource(nullptr, found) : 0);
}

OwnedIcon IconFrom(const platform::Text& name, int side)
{
    if (auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), Wide(name), IMAGE_ICON, side, side, 0)))
        return OwnedIcon(icon);
    const platform::Pixels picture = ReadPicture(name);
    if (picture.Empty() || side <= 0)
        return {};
    return IconOf(ScaledByArea(picture, side), side);
}

} // namespace vcl::win32
