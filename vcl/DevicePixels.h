// Work on pictures in plain device pixels, for the layer's bitmaps and its
// picture list: fills, copies and stretches, each clipped to the pictures.
#pragma once

#include "Graphics.h"

#include <cstdint>
#include <vector>

namespace vcl::graphics {

// Device pixels 0xFFRRGGBB of a picture, row after row from the top.
using PixelBuffer = std::vector<std::uint32_t>;

// A picture's pixels with their size, to work on.
struct DeviceImage {
    PixelBuffer& pixels;
    int width, height;
    std::uint32_t* Line(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

struct ConstDeviceImage {
    const PixelBuffer& pixels;
    int width, height;
    const std::uint32_t* Line(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
};

// A rectangle of pixels at ratio device pixels per pixel: the device pixels
// it covers.
TRect DeviceRect(const TRect& r, double ratio);

void Fill(const DeviceImage& on, const TRect& device, std::uint32_t pixel);
// Copies the device rectangle taken of from onto the device rectangle to
// of on: line by line where both are the same size, stretched device pixel
// by device pixel where not. The two must not be the same pixels.
void Copy(const DeviceImage& on, const TRect& to, const ConstDeviceImage& from, const TRect& taken);
// The whole picture stretched pixel by pixel to another size.
PixelBuffer Stretched(const ConstDeviceImage& from, int width, int height);

} // namespace vcl::graphics
