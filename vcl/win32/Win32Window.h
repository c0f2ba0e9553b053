// A top-level window of the Win32 backend: a plain overlapped window of our
// own class that paints through the listener at its monitor's density, and
// reports the mouse, the pointer's shape, hints, close requests and changes
// of density to it.
#pragma once

#include "Win32Dpi.h"
#include "Win32Handles.h"
#include "Win32LateAnswers.h"

#include <optional>

namespace vcl::win32 {

class Win32Platform;

class Win32Window : public platform::Window {
public:
    Win32Window(Win32Platform& platform, const platform::WindowStyle& style, platform::WindowListener& listener);
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate(const platform::Area& area) override;
    double PixelRatio() const override;

    HWND Handle() const { return FWindow.get(); }
    // The window's tooltip control, which shows the hints; null until the
    // pointer first comes to one.
    HWND Tooltip() const { return FTooltip.get(); }
    Scale Density() const { return FScale; }
    // The application's icon, for the taskbar and the task switcher.
    void SetBigIcon(HICON icon);
    // Closes the hint shown or about to show; the next one the pointer
    // comes to shows as ever.
    void DropHint();

    // The procedure of the class every such window has.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    LRESULT Respond(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The window's rectangle around its client area placed at 0,0, at a
    // density.
    RECT Frame(int dpi) const;
    // The window's rectangle at a density, centred on the monitor if it
    // stands in the middle.
    RECT Placement(int dpi, HMONITOR monitor) const;
    // Sizes the window for its density and puts it in its place.
    void Place();
    void Paint(HWND window);
    void PaintInto(HDC dc, const RECT& dirty);
    // Points the tooltip at the hint of the area under the pointer.
    void FollowPointer(HWND window, int x, int y);
    // Makes the tooltip, on the first hint; false when there can be none.
    bool MakeTooltip(HWND window);
    void Relay(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Win32Platform& FPlatform;
    platform::WindowListener& FListener;
    const DWORD FStyle, FExStyle;
    // The client area's size in the layer's pixels.
    int FClientWidth, FClientHeight;
    const bool FCentred;
    const int FLeft, FTop;
    Scale FScale;
    // A window of fixed size keeps it under Wine.
    std::optional<KeptWindowSize> FKeptSize;
    platform::Area FHintArea;
    platform::Text FHint;
    // Set while the window is being destroyed: nothing reaches the listener.
    bool FGoing = false;
    OwnedBrush FBackground;
    OwnedIcon FSmallIcon;
    // What the window uses is declared above it, so that it goes after it;
    // the tooltip, owned by the window, goes before it.
    OwnedWindow FWindow;
    OwnedWindow FTooltip;
};

} // namespace vcl::win32
