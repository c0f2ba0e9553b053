// A top-level window of the null backend: device pixels in memory at a ratio
// the tests choose, repainted through the listener, and the input the queue
// delivers handed on to it unless a box has every window disabled.
#pragma once

#include "NullPlatform.h"

#include <cstdint>
#include <vector>

namespace vcl::null {

class NullWindow : public platform::Window {
public:
    NullWindow(NullPlatform& platform, const platform::WindowStyle& style, platform::WindowListener& listener);
    ~NullWindow() override;
    NullWindow(const NullWindow&) = delete;
    NullWindow& operator=(const NullWindow&) = delete;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate(const platform::Area& area) override;
    double PixelRatio() const override;

    // Repaints what is invalid; false when nothing is, or it is hidden.
    bool PaintInvalid();
    // Paints the area now, shown or hidden, as a test's look at it does.
    void Paint(const platform::Area& area);
    // What the window system delivers.
    void Take(const Input& input);
    // As if the window had gone to a screen of that ratio: it tells its
    // listener and is painted whole again.
    void MoveToRatio(double ratio);
    // The device pixels of the client area, row after row.
    int DeviceWidth() const;
    int DeviceHeight() const;
    const std::vector<std::uint32_t>& DevicePixels() const { return FPixels; }
    const platform::WindowStyle& Style() const { return FStyle; }
    // The pointer's shape where it is now.
    platform::Pointer PointerShape() const { return FPointer; }
    // The hint that a rest of the pointer where it is now shows, or "".
    platform::Text HintAtRest() const;
    // Closes the hint shown or about to show.
    void DropHint();

private:
    NullPlatform& FPlatform;
    const platform::WindowStyle FStyle;
    platform::WindowListener& FListener;
    bool FVisible = false;
    double FRatio = 1;
    std::vector<std::uint32_t> FPixels;
    platform::Area FInvalid;
    platform::Pointer FPointer = platform::Pointer::Arrow;
    // Where the pointer rests in the client area, and since when; none
    // outside it.
    bool FPointerIn = false;
    int FPointerX = 0, FPointerY = 0;
};

} // namespace vcl::null
