// Late answers of the window manager under Wine, put right: a window of
// fixed size takes its own size back, a message box its layout.
//
// Wine 8.0 (Debian 12's wine64) hands each change a program makes to a
// window that is about to show to the X window manager as a request, and
// takes the next ConfigureNotify for the manager's answer unless it is older
// than Wine's latest request. A manager that answers late on a loaded
// machine (openbox does) can answer an early request after the last one:
// Wine then moves and sizes the window back to what it was first asked, and
// for a box holds it there (a box at its dialog template's size, its text in
// a corner, off the middle of the screen).
//
// None of it runs unless the program runs under Wine (Wine says so through
// ntdll), so on Windows itself nothing here acts. Each act is counted and
// told through OutputDebugString, which Wine writes to the standard error
// with WINEDEBUG=warn+debugstr: the test runs under Wine count them.
//
// When to remove it: once the Wine the Windows build is tested under keeps a
// late answer to an earlier request from undoing a later one. That shows as
// the end-to-end test that provokes one through the X server, as the window
// manager sends it, failing because nothing needed putting right, and as
// tools/loaded-runs counting none put right in play over 20 loaded runs of
// the Wine suites.
#pragma once

#include "Win32Convert.h"

#include <functional>

namespace vcl::win32 {

// Whether the program runs under Wine.
bool UnderWine();
// How often this process has put a late answer right.
int LateAnswersPutRight();

// Keeps a window of fixed size at the size it must have, under Wine.
class KeptWindowSize {
public:
    // frameSize: the size, frame and all, the window must have now.
    explicit KeptWindowSize(std::function<SIZE()> frameSize);
    // Sees each message of the window's first; true when it was the keeper's
    // own and is handled.
    bool Handle(HWND window, UINT message, WPARAM wParam);

private:
    std::function<SIZE()> FFrameSize;
    int FRestores = 0;
};

// While one lives, the next message box this thread opens goes back to
// where and how large it was laid out whenever Wine gives it the place it
// was created at, or another size: nobody else resizes a box, while the
// player may move it anywhere else.
class KeptBoxLayout {
public:
    KeptBoxLayout();
    ~KeptBoxLayout();
    KeptBoxLayout(const KeptBoxLayout&) = delete;
    KeptBoxLayout& operator=(const KeptBoxLayout&) = delete;

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

    HHOOK FHook = nullptr;
    KeptBoxLayout* FOuter;
    HWND FBox = nullptr;
    WNDPROC FBoxProcedure = nullptr;
    RECT FCreated{};
    RECT FLaidOut{};
    bool FLaidOutKnown = false;
    int FRestores = 0;
};

} // namespace vcl::win32
