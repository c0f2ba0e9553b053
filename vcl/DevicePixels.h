// Work on pictures in plain device pixels, for the layer's bitmaps and its
// picture list: where a picture's pixels lie on device pixels, and fills,
// copies and stretches, each clipped to the pictures.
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

// Where the edges of a run of pixels fall on the device pixels it covers.
// Each is measured from the nearer end of the run, DevicePixel(x) device
// pixels in for x pixels in, so that what lies along either end (a frame, a
// grid line) keeps one width in device pixels wherever the run lies and
// whichever of its two lengths the rounding of its place gives it. The two
// measures meet at the pixel nearest the middle that they leave at least
// one device pixel wide, so that none goes missing.
class DeviceRun {
public:
    DeviceRun(int pixels, int devicePixels, double ratio);
    int Pixels() const { return FPixels; }
    int DevicePixels() const { return FDevicePixels; }
    // The device pixel where the edge x (0 to Pixels()) falls.
    int operator()(int x) const;
    bool operator==(const DeviceRun&) const = default;

private:
    int FromStart(int x) const;
    int FromEnd(int x) const;

    int FPixels, FDevicePixels;
    double FRatio;
    // The last pixel measured from the start.
    int FMeeting = 0;
};

// How a picture of pixels lies on device pixels: at ratio device pixels per
// pixel, across and down.
struct DeviceGrid {
    double ratio;
    DeviceRun across, down;
    bool operator==(const DeviceGrid&) const = default;
    // The device pixels a rectangle of the picture's pixels covers.
    TRect Map(const TRect& r) const;
};

// A picture of width x height pixels at ratio, as it lies with its top-left
// corner at (left, top) of a window: it covers the device pixels its place
// covers there, from DevicePixel(left) to DevicePixel(left + width) across
// and the same down.
DeviceGrid GridAt(int width, int height, double ratio, int left = 0, int top = 0);

// How many device pixels wide a line one pixel wide is at the ratio: the
// width of a grid line, or of a frame, wherever it lies.
int LineWidth(double ratio);

void Fill(const DeviceImage& on, const TRect& device, std::uint32_t pixel);
// Copies the device rectangle taken of from onto the device rectangle to
// of on: line by line where both are the same size, stretched device pixel
// by device pixel where not. The two must not be the same pixels.
void Copy(const DeviceImage& on, const TRect& to, const ConstDeviceImage& from, const TRect& taken);
// The whole picture stretched pixel by pixel to another size.
PixelBuffer Stretched(const ConstDeviceImage& from, int width, int height);

} // namespace vcl::graphics
