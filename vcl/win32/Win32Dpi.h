// Dots per inch on Windows: the layer draws in pixels of 96 to the inch, a
// window shows them at its monitor's density. The functions that tell a
// window's density came with Windows 10; older systems give the system's.
#pragma once

#include "Win32Api.h"

namespace vcl::win32 {

constexpr int LayerDpi = 96;

// From the layer's pixels to a window's device pixels and back.
struct Scale {
    int dpi = LayerDpi;

    int ToDevice(int layer) const { return MulDiv(layer, dpi, LayerDpi); }
    // A device pixel belongs to the layer's pixel it starts in.
    int ToLayer(int device) const
    {
        const long long scaled = static_cast<long long>(device) * LayerDpi;
        return static_cast<int>(scaled >= 0 ? scaled / dpi : -((-scaled + dpi - 1) / dpi));
    }
    RECT ToDevice(const platform::Area& area) const
    {
        return {ToDevice(area.left), ToDevice(area.top), ToDevice(area.right), ToDevice(area.bottom)};
    }
    // Whole device pixels are drawn as whole blocks; in between, smoothed.
    bool Whole() const { return dpi % LayerDpi == 0; }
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
