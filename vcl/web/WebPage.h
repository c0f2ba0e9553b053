// The calls into the page's script (WebPage.js) that the backend makes:
// canvases, the input queue, text and the message box. Coordinates are
// device pixels of a canvas unless a call says otherwise.
#pragma once

#include <string>

namespace vcl::web::page {

enum class EventKind { None = -1, Wake = 0, Press = 1, Release = 2, DoubleClick = 3, Move = 4, Ratio = 5 };

struct Event {
    EventKind kind = EventKind::None;
    int window = 0, x = 0, y = 0;
};

// The oldest input queued, or an event of kind None.
Event Take();
// Hands the page the kinds of events as numbered here, and has it watch for
// changes of the ratio it calls for from now on.
void Start();
// Waits, handing the thread to the browser, until something is queued.
void WaitForEvent();
// Queues a wake.
void Wake();
// Forgets the input queued for the windows; wakes and changes of the ratio
// stay.
void DropInput();
// Hands the thread to the browser for that long.
void Pause(unsigned milliseconds);
// Hands the thread to the browser for a moment when the program has kept it
// long since it last got it back, so that a long piece of work (the start,
// a repaint of a whole window at a high ratio) keeps the page answering.
void GiveWayIfLong();

// The device pixels per pixel the windows are drawn at, as last followed:
// the page's own, or, where the page shows its windows larger (a touch
// screen), that times the scale they are shown at, as many device pixels as
// they cover there.
double DevicePixelRatio();
// Takes the ratio the page calls for now and returns it; each canvas is then
// sized for it. An event of kind Ratio says it has changed.
double FollowRatio();

// Canvases of width x height pixels, of deviceWidth x deviceHeight device
// pixels at the ratio followed last, on a background, hidden until shown.
void OpenCanvas(int window, int width, int height, int deviceWidth, int deviceHeight, const std::string& background);
// A canvas given its device pixels at another ratio, cleared.
void SizeCanvas(int window, int deviceWidth, int deviceHeight);
void CloseCanvas(int window);
void ShowCanvas(int window, bool shown, const std::string& title);
void SetHand(int window, bool hand);
void SetHint(int window, const std::string& hint);

// Starts a repaint of the area, filled with the background; ClipTo changes
// the area what follows may touch, EndPaint ends the repaint. A repaint is
// drawn out of sight and shown whole when it ends, so that the program may
// hand the thread back in the middle of one.
void BeginPaint(int window, int left, int top, int right, int bottom, const std::string& background);
void ClipTo(int window, int left, int top, int right, int bottom);
void EndPaint(int window);
// Opaque 0xFFRRGGBB pixels put down where they fall inside the clip.
void PutPixels(int window, int x, int y, int width, int height, const unsigned* rgb, int clipLeft, int clipTop,
               int clipRight, int clipBottom);
// One line of text at the top of a box given in pixels, aligned as CSS's
// text-align names it.
void FillText(int window, const std::string& text, const std::string& family, int height, bool bold,
              const std::string& colour, int left, int top, int right, int bottom, const std::string& align);

struct Extent {
    int width = 0, height = 0;
};
Extent Measure(const std::string& text, const std::string& family, int height, bool bold);

// The icon by its name (WebConvert.h). Returns once it is closed.
void ShowBox(const std::string& text, const std::string& caption, const std::string& icon);

} // namespace vcl::web::page
