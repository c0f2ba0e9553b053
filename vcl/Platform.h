// The seam between the layer and a window system: everything the layer asks
// of a platform, and everything a platform's window reports back. A backend
// (vcl/qt, vcl/win32, vcl/web) implements it in its own idiom; the layer above knows
// nothing else of it. Only plain types cross here, and no name clashes with
// the macros of <windows.h>, so a backend may include both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vcl::platform {

// Text, as UTF-16.
using Text = std::u16string;

// A colour as 0x00BBGGRR.
using Colour = std::uint32_t;

// A rectangle of a window's client area, right and bottom excluded.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool Empty() const { return right <= left || bottom <= top; }
    // The part both areas share.
    Area Intersection(const Area& other) const
    {
        return {left > other.left ? left : other.left, top > other.top ? top : other.top,
                right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom};
    }
};

// A picture as 32-bit pixels 0xAARRGGBB, row after row from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    bool Empty() const { return argb.empty(); }
};

// A font as a form describes it: a negative height is the height of the
// characters in pixels, a positive one that of the whole line.
struct FontSpec {
    Text family;
    int height = -11;
    bool bold = false;
};

struct TextSize {
    int width = 0, height = 0;
};

enum class Align { Left, Centre, Right };

// The device pixel where a pixel's edge at x falls, at a ratio of device
// pixels per pixel; so a run of pixels [a, b) covers the device pixels
// [DevicePixel(a), DevicePixel(b)).
inline int DevicePixel(int x, double ratio)
{
    const double at = x * ratio;
    return static_cast<int>(at < 0 ? at - 0.5 : at + 0.5);
}
enum class Pointer { Arrow, Hand };
enum class BoxIcon { None, Stop, Question, Information };

// Draws into a window while it repaints, in client coordinates.
class Painter {
public:
    virtual ~Painter() = default;
    // Limits what follows to the area.
    virtual void ClipTo(const Area& area) = 0;
    // A picture of width x height opaque device pixels 0xFFRRGGBB, row after
    // row from the top, unscaled, its top-left corner on the device pixel
    // DevicePixel(x, ratio), DevicePixel(y, ratio) of the client area at
    // the window's PixelRatio().
    virtual void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) = 0;
    // One line of text at the top of the box, aligned across it, with no
    // background.
    virtual void PaintText(const Area& box, const Text& text, const FontSpec& font, Colour colour, Align align) = 0;
};

// What a window reports to whoever it shows. Coordinates are the client area's.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    // Paints the area that needs it; the background is filled already.
    virtual void Paint(Painter& painter, const Area& dirty) = 0;
    virtual void Pressed(int x, int y) = 0;
    virtual void Released(int x, int y) = 0;
    // The second press of a double-click, in place of its press.
    virtual void DoubleClicked(int x, int y) = 0;
    virtual Pointer PointerAt(int x, int y) const = 0;
    // The hint to show after the pointer rests at (x, y), and the area it
    // belongs to; empty for none.
    virtual Text HintAt(int x, int y, Area& area) const = 0;
    // The user asked to close the window; it stays until it is destroyed.
    virtual void CloseRequested() = 0;
    // The window's PixelRatio() is another now; it is painted whole again.
    virtual void RatioChanged() = 0;
};

struct WindowStyle {
    Text caption;
    int clientWidth = 0, clientHeight = 0;
    bool resizable = true;
    bool minimizeBox = true, maximizeBox = true;
    // Centred on the desktop when shown, or placed at left, top.
    bool centred = false;
    int left = 0, top = 0;
    Colour background = 0xFFFFFF;
    // The name of the window's icon among the program's resources; empty
    // for the platform's default.
    Text icon;
};

// A top-level window of the program.
class Window {
public:
    virtual ~Window() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Marks the area for the next repaint; nothing is drawn now.
    virtual void Invalidate(const Area& area) = 0;
    // Device pixels per pixel of the screen the window is on: 1 on an
    // ordinary screen, 2 on one at 200 %. When it changes (the window moved
    // to a screen of another ratio, the screen's own changed, a page zoomed)
    // the window tells its listener, and paints at the new ratio from then on.
    virtual double PixelRatio() const = 0;
};

class Platform;
// Set while a platform object lives.
inline Platform*& RunningPlatform()
{
    static Platform* running = nullptr;
    return running;
}

class Platform {
public:
    Platform() { RunningPlatform() = this; }
    virtual ~Platform() { RunningPlatform() = nullptr; }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    virtual std::unique_ptr<Window> OpenWindow(const WindowStyle& style, WindowListener& listener) = 0;

    // Waits for the next message and handles it.
    virtual void HandleNextMessage() = 0;
    // Handles every waiting message, paints included; returns when none is left.
    virtual void HandleWaitingMessages() = 0;
    // Ends a wait in HandleNextMessage.
    virtual void WakeUp() = 0;
    // Blocks the program for the given time between two steps of an
    // animation; the window system may go on showing what is already painted.
    virtual void Pause(unsigned milliseconds) = 0;

    // A modal box with one OK button, centred on the screen; every window of
    // the program is disabled while it is open.
    virtual void ShowBox(const Text& text, const Text& caption, BoxIcon icon) = 0;

    // The extent of one line of text: its advance and the font's line height.
    virtual TextSize MeasureText(const Text& text, const FontSpec& font) = 0;

    // A picture among the program's resources, with its alpha; empty when
    // there is none of that name.
    virtual Pixels ReadPicture(const Text& name) = 0;
    // The program's own icon, for the taskbar, by its resource name.
    virtual void SetApplicationIcon(const Text& name) = 0;
    // The executable's file name without its folder and extension.
    virtual Text ProgramName() const = 0;
};

// The platform of this program run; there is exactly one while it runs.
inline Platform& Current()
{
    return *RunningPlatform();
}

// Starts the platform for the program. Without a display it says so in one
// line on the standard error and returns null. Every backend defines it.
std::unique_ptr<Platform> Start(int argc, char** argv);

} // namespace vcl::platform
