// A Wayland desktop for the end-to-end tests: weston, with its desktop
// shell, drawing its screen as one window on an X server of the test's own,
// so that XTest's pointer and keys reach it as a seat's and XGetImage reads
// what it shows; XWayland beside it when asked, and a scale when asked.
#pragma once

#include "XSession.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class WestonSession {
public:
    struct Kind {
        bool xwayland = true;
        int scale = 1;
    };
    // Starts weston with a screen of width x height pixels at the scale,
    // and returns once it takes clients. Whatever it starts ends with it.
    WestonSession(Kind kind, int width = 800, int height = 600);
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    int Scale() const { return FKind.scale; }
    // Starts a program in the session, with DISPLAY naming XWayland where
    // there is one and unset where there is none; environment adds to it.
    pid_t Launch(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    // XWayland's display, seen as one of its clients; nothing without it.
    XSession* XWayland() { return FXWayland.get(); }
    // The X server weston shows its screen on: its pointer, its keys.
    XSession& Host() { return FHost; }

    // What the screen shows, in its device pixels.
    Shot Screen();
    // Puts the pointer on a point of the screen, in device pixels, and
    // returns once weston shows it there.
    void PointTo(int x, int y);
    // A press and release there.
    void ClickAt(int x, int y);

private:
    Kind FKind;
    int FWidth, FHeight;
    std::string FRuntime, FSocket;
    XSession FHost;
    pid_t FWeston = -1;
    int FPointerX = -1, FPointerY = -1;
    std::string FXWaylandName;
    std::unique_ptr<XSession> FXWayland;
};

} // namespace e2e
