// The seam's half for tests: what a backend offers so that tests can drive
// its windows through the window system and look at what they show. Each
// backend implements it beside its own code; the program never uses it.
#pragma once

#include "Platform.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vcl::platform::testing {

// Starts the platform for a test program, on a screen of its own where the
// platform has one (no display of the user's is needed), at 96 dots per inch
// and one device pixel per pixel.
std::unique_ptr<Platform> StartForTests(int& argc, char** argv);

// What Start says, as the program calls it, where no display can be reached;
// nothing where a platform always has one (a page its document, Windows its
// desktop). It must give no platform.
struct StartedWithoutDisplay {
    bool platformGiven = false;
    std::string said; // on the standard error
};
std::optional<StartedWithoutDisplay> StartWithoutDisplay(int argc, char** argv);

// The platform's clock: the steady clock where time passes by itself, the
// null platform's own.
std::chrono::milliseconds Clock();

// Whether the windows have a close button: a page's have none (closing its
// tab ends the program with nothing of it run).
bool HasCloseButton();

// Whether the program's icons are there to read (ReadPicture): a page keeps
// none, its icons being the page's own, its favicon and its manifest's.
bool KeepsIcons();

// Puts the window on a screen of another ratio of device pixels per pixel
// (or gives its screen that ratio), as the player moving it there would, and
// handles what that brings until the window has that ratio.
void MoveToScreenOfRatio(Window& window, double ratio);

// Mouse input through the window system at a point of the client area, each
// handled, with what it brings, before it returns.
void Press(Window& window, int x, int y);
void Release(Window& window, int x, int y);
// Press, release, the second press as the system delivers a double-click,
// release.
void DoubleClick(Window& window, int x, int y);
// A press and a release at the point, through the window system, left
// waiting for the program's loop to handle them.
void QueueClick(Window& window, int x, int y);
// A close request, as the window manager's close button sends it.
void RequestClose(Window& window);

// What the window shows of an area of its client area, painted now.
Pixels Grab(Window& window, const Area& area);
// The hint a rest of the pointer at (x, y) shows, or "".
Text HintShown(Window& window, int x, int y);
// The hint that shows over the window within a rest's time, the pointer
// left where it is, or "".
Text HintComing(Window& window);
// The pointer the window shows with the pointer moved to (x, y).
Pointer PointerShown(Window& window, int x, int y);

struct Box {
    Text caption;
    Text text;
    BoxIcon icon = BoxIcon::None;
    // The buttons' texts, without keyboard accelerator marks.
    std::vector<Text> buttons;
    // Every other window of the program was disabled while it was open.
    bool modal = false;
};

// While it lives, every message box that opens is handed to the callback
// from inside the box's own loop, then closed with OK. That loop is the
// platform's, which an exception may not cross: the callback must not throw.
class BoxWatch {
public:
    explicit BoxWatch(std::function<void(const Box&)> opened);
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

private:
    struct State;
    std::unique_ptr<State> FState;
};

} // namespace vcl::platform::testing
