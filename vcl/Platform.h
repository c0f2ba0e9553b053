// The seam between the layer and a window system: everything the layer asks
// of a platform, everything a platform's window reports back, and the rules
// every backend keeps (vcl/qt, vcl/win32, vcl/web, vcl/null). The seam's own
// suite, tests/seam/, checks each rule written here on every backend. Only
// plain types cross here, and no name clashes with the macros of
// <windows.h>, so a backend may include both.
#pragma once

#include <cmath>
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
    // The smallest area that covers both; an empty one covers nothing.
    Area Covering(const Area& other) const
    {
        if (Empty())
            return other;
        if (other.Empty())
            return *this;
        return {left < other.left ? left : other.left, top < other.top ? top : other.top,
                right > other.right ? right : other.right, bottom > other.bottom ? bottom : other.bottom};
    }
};

// A picture as 32-bit pixels 0xAARRGGBB, row after row from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
    bool Empty() const { return argb.empty(); }
};

// A font as a form describes it. A negative height is the height of the
// characters in pixels (the em), a positive one that of the whole line: text
// in it measures that high, and is drawn as large as fits in that line. 0
// stands for DefaultFontHeight, as a form's font given no height has.
struct FontSpec {
    Text family;
    int height = -11;
    bool bold = false;
};
inline constexpr int DefaultFontHeight = -11;

struct TextSize {
    int width = 0, height = 0;
};

enum class Align { Left, Centre, Right };

// The device pixel where a pixel's edge at x falls, at a ratio of device
// pixels per pixel, halves rounded up; so a run of pixels [a, b) covers the
// device pixels [DevicePixel(a), DevicePixel(b)). Every size and place in
// device pixels is taken from here: a window's, a picture's, a drawing's.
inline int DevicePixel(int x, double ratio)
{
    return static_cast<int>(std::floor(x * ratio + 0.5));
}
// The pixel a device pixel belongs to: the last one whose run starts at it
// or before, so that PixelAt(DevicePixel(x, r), r) is x.
inline int PixelAt(int device, double ratio)
{
    int x = static_cast<int>(std::floor((device + 0.5) / ratio));
    while (DevicePixel(x, ratio) > device)
        --x;
    while (DevicePixel(x + 1, ratio) <= device)
        ++x;
    return x;
}

enum class Pointer { Arrow, Hand };
enum class BoxIcon { None, Stop, Question, Information };

// Draws into a window while it repaints, in client coordinates; nothing
// outside the area being repainted is touched.
class Painter {
public:
    virtual ~Painter() = default;
    // Limits what follows to the area (within the area being repainted).
    virtual void ClipTo(const Area& area) = 0;
    // A picture of width x height opaque device pixels 0xFFRRGGBB, row after
    // row from the top, unscaled, its top-left corner on the device pixel
    // DevicePixel(x, ratio), DevicePixel(y, ratio) of the client area at
    // the window's PixelRatio().
    virtual void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) = 0;
    // One line of text at the top of the box, aligned across it, with no
    // background; nothing of it outside the box.
    virtual void PaintText(const Area& box, const Text& text, const FontSpec& font, Colour colour, Align align) = 0;
};

// What a window reports to whoever it shows. Coordinates are the client
// area's, in pixels.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    // Paints the area that needs it, at the window's PixelRatio(); the
    // background is filled already.
    virtual void Paint(Painter& painter, const Area& dirty) = 0;
    // The left button. The release goes to the window that took the press,
    // wherever the pointer is then, outside the window too.
    virtual void Pressed(int x, int y) = 0;
    virtual void Released(int x, int y) = 0;
    // The second press of a double-click, in place of its press.
    virtual void DoubleClicked(int x, int y) = 0;
    // The pointer's shape as it moves over the point.
    virtual Pointer PointerAt(int x, int y) const = 0;
    // The hint to show after the pointer rests at (x, y), and the area it
    // belongs to; empty for none.
    virtual Text HintAt(int x, int y, Area& area) const = 0;
    // The user asked to close the window; it stays until it is destroyed.
    virtual void CloseRequested() = 0;
    // The window's PixelRatio() is another now. It comes before anything is
    // painted at the new ratio (at the start of a repaint, it may be), and
    // the window then repaints its whole client area: the listener need not
    // ask for it.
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

// A top-level window of the program, hidden until it is shown.
class Window {
public:
    virtual ~Window() = default;
    // Shows the window and has its whole client area repainted.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Visible() const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Marks the area for the next repaint; nothing is drawn now. A hidden
    // window is not painted, and what is marked while it is hidden may be
    // forgotten, since Show has it repainted whole.
    virtual void Invalidate(const Area& area) = 0;
    // Device pixels per pixel at which the window paints: the ratio of the
    // screen it is on, 1 on an ordinary screen and 2 on one at 200 %, or,
    // where the platform shows the window scaled (a page on a touch screen),
    // the ratio it paints at to be scaled from. When it changes (the window
    // moved to a screen of another ratio, the screen's own changed, a page
    // zoomed) the window tells its listener and repaints whole at the new
    // ratio.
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

    // Handles the next message, waiting for one when none waits. Input is
    // handled in the order it came, and before any repaint: a window is
    // repainted only once no input waits.
    virtual void HandleNextMessage() = 0;
    // Handles every waiting message, input first and in its order, then the
    // repaints: when it returns, every visible window has been repainted
    // where it was marked, also where the input handled marked it.
    virtual void HandleWaitingMessages() = 0;
    // Ends a wait in HandleNextMessage, or the next one if none is going on.
    virtual void WakeUp() = 0;
    // Blocks the program for at least the given time between two steps of
    // an animation, handling nothing meanwhile: input waits, and the window
    // system may go on showing what is already painted.
    virtual void Pause(unsigned milliseconds) = 0;

    // A modal box with one OK button and the icon, centred on the screen;
    // returns once it is closed. The windows' marked areas are painted
    // before it opens. While it is open every window of the program is
    // disabled (its input goes; no hint shows) and the platform's own loop
    // runs: windows are painted, timers run. Each window takes input again
    // once it has closed.
    virtual void ShowBox(const Text& text, const Text& caption, BoxIcon icon) = 0;

    // The extent of one line of text: its advance and the font's line
    // height (for a positive FontSpec height, that height).
    virtual TextSize MeasureText(const Text& text, const FontSpec& font) = 0;

    // A picture among the program's resources, with its alpha; empty when
    // there is none of that name. Names are capital letters, digits and
    // underscores, as every platform's resources allow.
    virtual Pixels ReadPicture(const Text& name) = 0;
    // The program's own icon, for the taskbar, by its resource name.
    virtual void SetApplicationIcon(const Text& name) = 0;
    // The program's file name without its folder and extension.
    virtual Text ProgramName() const = 0;
};

// The platform of this program run; there is exactly one while it runs.
inline Platform& Current()
{
    return *RunningPlatform();
}

// Starts the platform for the program. Without a display it says so in one
// line on the standard error, "<program>: no display: <why>", and returns
// null. Every backend defines it.
std::unique_ptr<Platform> Start(int argc, char** argv);

} // namespace vcl::platform
