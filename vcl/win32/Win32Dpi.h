// Dots per inch on Windows: the layer draws in pixels of 96 to the inch, a
// window shows them at its monitor's density. The functions that tell a
// window's density came with Windows 10; older systems give the system's.
#pragma once

#include "Win32Convert.h"

namespace vcl::win32 {

constexpr int LayerDpi = 96;

// From the layer's pixels to a window's device pixels and back, as the seam
// rounds them.
struct Scale {
    int dpi = LayerDpi;

    double Ratio() const { return static_cast<double>(dpi) / LayerDpi; }
    // Where the layer's pixel starts; it ends where the next one starts.
    int ToDevice(int layer) const { return platform::DevicePixel(layer, Ratio()); }
    // The layer's pixel that the device pixel is part of.
    int ToLayer(int device) const { return platform::PixelAt(device, Ratio()); }
    RECT ToDevice(const platform::Area& area) const
    {
        return {ToDevice(area.left), ToDevice(area.top), ToDevice(area.right), ToDevice(area.bottom)};
    }
};

int SystemDpi();
int WindowDpi(HWND window);
// The window rectangle around a client rectangle, for a window of that
// density.
RECT FrameAround(const RECT& client, DWORD style, DWORD exStyle, int dpi);
// Makes the windows this thread creates from now on unaware of density:
// 96 to the inch whatever the monitor (the system scales them).
void MakeThreadUnaware();

} // namespace vcl::win32
