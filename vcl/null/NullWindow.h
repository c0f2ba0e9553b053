// A top-level window of the null backend: device pixels in memory at a ratio
// the tests choose, repainted through the listener, and the pointer's shape
// and hint where the queue's moves leave it; a box has every window disabled.
#pragma once

#include "NullPlatform.h"
#include "vcl/shared/QueuedWindow.h"

#include <cstdint>
#include <vector>

namespace vcl::null {

class NullWindow : public platform::QueuedWindow {
public:
    NullWindow(NullPlatform& platform, const platform::WindowStyle& style, platform::WindowListener& listener);

    void Hide() override;
    double PixelRatio() const override;

    // As if the window had gone to a screen of that ratio: it tells its
    // listener and is painted whole again.
    void MoveToRatio(double ratio);
    // The device pixels of the client area, row after row.
    int DeviceWidth() const;
    int DeviceHeight() const;
    const std::vector<std::uint32_t>& DevicePixels() const { return FPixels; }
    // The pointer's shape where it is now.
    platform::Pointer PointerShape() const { return FPointer; }
    // The hint that a rest of the pointer where it is now shows, or "".
    platform::Text HintAtRest() const;
    // Closes the hint shown or about to show.
    void DropHint();

private:
    void Paint(const platform::Area& area) override;
    void Moved(int x, int y) override;
    // While a box is open every window is disabled, and a hidden one takes
    // nothing either.
    bool TakesInput() const override;

    NullPlatform& FPlatform;
    double FRatio = 1;
    std::vector<std::uint32_t> FPixels;
    platform::Pointer FPointer = platform::Pointer::Arrow;
    // Where the pointer rests in the client area; none outside it.
    bool FPointerIn = false;
    int FPointerX = 0, FPointerY = 0;
};

} // namespace vcl::null
