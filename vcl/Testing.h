// Helpers for tests: run the layer on a platform of the tests' own, drive
// controls with mouse input through the window system, read what a window
// shows, and answer message boxes. The program itself never uses this file.
#pragma once

#include "Forms.h"
#include "Graphics.h"
#include "Platform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl::platform::testing {
class BoxWatch;
}

namespace vcl::testing {

// Starts the platform for tests (no display of the user's needed where the
// platform can do without one) at 96 dots per inch with one device pixel per
// pixel, and an application object. One per test program.
class TestPlatform {
public:
    TestPlatform(int& argc, char** argv);
    ~TestPlatform();

private:
    std::unique_ptr<vcl::platform::Platform> FPlatform;
};

// The exit processing of the application object (it destroys the forms it
// owns), then a fresh application object.
void RestartApplication();

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;
    std::vector<int> Alpha; // 0 to 255 per pixel; all 255 for opaque pictures
    TColor At(int x, int y) const { return Pixels.at(Index(x, y)); }
    int AlphaAt(int x, int y) const { return Alpha.at(Index(x, y)); }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * Width + x); }
    bool operator==(const Picture&) const = default;
};

// The device pixels of a bitmap, and a picture in the program's resources.
Picture PictureOf(const TBitmap& bitmap);
Picture LoadPicture(const String& resource);

// What the window shows of a control (children included), painted now.
Picture Grab(const TControl* control);

// Mouse input through the window system, at a point of the control.
void Press(const TControl* control, int x, int y);
void Release(const TControl* control, int x, int y);
void Click(const TControl* control);
// Two quick clicks: press, release, the double-click press, release.
void DoubleClick(const TControl* control);

// A close request, as the window manager's close button sends it; only
// where the windows have a close button (a page's have none: closing its tab
// ends the program with nothing of it run).
void RequestClose(const TForm* form);
bool HasCloseButton();
inline constexpr const char* NoCloseButton = "the platform's windows have no close button";
// Whether the program's icons are there to read: a page keeps none.
bool KeepsIcons();
inline constexpr const char* NoIcons = "the platform keeps none of the program's icons";
// The form's window on a screen of another ratio of device pixels per
// pixel, as the player moving it there would put it.
void MoveToScreenOfRatio(const TForm* form, double ratio);

// The tool tip a pause of the pointer over the control shows, or "".
String ToolTipOver(const TControl* control);
// The tool tip that shows over the control's window within a pause's time,
// the pointer left where it is, or "".
String ToolTipComing(const TControl* control);
// The cursor the window shows with the pointer over the control.
TCursor CursorOver(const TControl* control);

struct SeenBox {
    String Caption;
    String Text;
    int Icon = 0; // MB_ICONSTOP, MB_ICONQUESTION, MB_ICONINFORMATION or 0
    bool Modal = false;
    std::vector<String> Buttons;
};

// While it lives, every message box that opens is recorded, WhileOpen runs
// inside it, and the box is closed with OK. What WhileOpen throws cannot
// cross the box's loop: it is kept in Thrown, and the box closes as ever.
// Thrown holds the message of an Exception of the layer's or of the
// standard library's, in UTF-8, and SomethingElse for anything else.
inline constexpr const char* SomethingElse = "something that is no exception";
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    std::vector<SeenBox> Seen;
    std::function<void(const SeenBox&)> WhileOpen;
    std::vector<std::string> Thrown;

private:
    std::unique_ptr<vcl::platform::testing::BoxWatch> FWatch;
};

} // namespace vcl::testing
