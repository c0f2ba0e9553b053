// weston on a private X server, and programs started in its session.
#include "WestonSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <thread>

namespace e2e {

using namespace std::chrono_literals;

namespace {

std::string MakeRuntimeDirectory()
{
    // Wayland's sockets live in a folder only its user may enter.
    std::string pattern = ::testing::TempDir() + "kubro-weston-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a runtime folder " + pattern + ": " + std::strerror(errno));
    return pattern;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

WestonSession::WestonSession(Kind kind, int width, int height)
    : FKind(kind), FWidth(width), FHeight(height), FRuntime(MakeRuntimeDirectory()), FSocket("kubro-test"),
      FHost(width * kind.scale, height * kind.scale + 1, false)
{
    // The host's last row lies below weston's window: the pointer goes
    // there to leave it.
    const std::string log = FRuntime + "/weston.log";
    // Its settings but for the fades, which it plays over the whole screen
    // as it starts and over a window as it closes: a screen read during a
    // fade shows a yellow ball as a darker one, nearer to green.
    const std::string settings = FRuntime + "/weston.ini";
    std::ofstream(settings) << "[shell]\nanimation=none\nstartup-animation=none\nclose-animation=none\n";
    std::vector<std::string> command{"weston",
                                     "--backend=x11-backend.so",
                                     "--use-pixman",
                                     "--config=" + settings,
                                     "--idle-time=0",
                                     "--socket=" + FSocket,
                                     "--log=" + log,
                                     "--width=" + std::to_string(width),
                                     "--height=" + std::to_string(height),
                                     "--scale=" + std::to_string(kind.scale)};
    if (kind.xwayland)
        command.push_back("--xwayland");
    FWeston = FHost.Launch(command, {"XDG_RUNTIME_DIR=" + FRuntime, "WAYLAND_DISPLAY"});
    // It takes clients once its socket is there and, with XWayland, once
    // it says which X display it listens on; its screen shows once its
    // window is mapped on the host.
    const std::regex listening("xserver listening on display (:[0-9]+)");
    const bool ready = XSession::WaitFor(
        [&] {
            if (!FHost.Running(FWeston))
                return false;
            if (!std::filesystem::exists(FRuntime + "/" + FSocket))
                return false;
            if (kind.xwayland) {
                std::smatch found;
                const std::string said = ReadFile(log);
                if (!std::regex_search(said, found, listening))
                    return false;
                FXWaylandName = found[1];
            }
            return true;
        },
        30s);
    if (!ready || !FHost.FindWindow("Weston Compositor - screen0", 10s))
        throw std::runtime_error("weston did not start:\n" + ReadFile(log));
    if (kind.xwayland)
        FXWayland = std::make_unique<XSession>(FXWaylandName);
    // weston draws the pointer into its screen: it rests on the panel, where
    // a window that comes up under it cannot be.
    PointTo(width * kind.scale / 2, 2);
}

WestonSession::~WestonSession()
{
    // Its clients go with their server, the server with the host.
    FXWayland.reset();
    std::error_code ignored;
    std::filesystem::remove_all(FRuntime, ignored);
}

pid_t WestonSession::Launch(const std::vector<std::string>& command, const std::vector<std::string>& environment)
{
    std::vector<std::string> session{"XDG_RUNTIME_DIR=" + FRuntime, "WAYLAND_DISPLAY=" + FSocket,
                                     "XDG_SESSION_TYPE=wayland",
                                     FKind.xwayland ? "DISPLAY=" + FXWaylandName : std::string("DISPLAY")};
    session.insert(session.end(), environment.begin(), environment.end());
    return FHost.Launch(command, session);
}

Shot WestonSession::Screen()
{
    return FHost.CaptureArea({0, 0, FWidth * FKind.scale, FHeight * FKind.scale});
}

void WestonSession::PointTo(int x, int y)
{
    if (x == FPointerX && y == FPointerY)
        return;
    // Round the pointer's tip, where weston draws it.
    const int scale = FKind.scale, left = std::max(0, x - 2 * scale), top = std::max(0, y - 3 * scale);
    const Rect tip{left, top, std::min(7 * scale, FWidth * scale - left), std::min(10 * scale, FHeight * scale - top)};
    const Shot before = FHost.CaptureArea(tip);
    // Out of weston's window and in again: coming in tells weston where the
    // pointer is, and it counts each move after from there, so that a
    // move it missed or bounded would set it off for good.
    FHost.MovePointer(0, FHeight * scale);
    FHost.MovePointer(x, y);
    FPointerX = x;
    FPointerY = y;
    // A player clicks once the pointer shows there: weston has taken in
    // where it is by the time it draws it.
    if (!XSession::WaitFor([&] { return FHost.CaptureArea(tip).pixels != before.pixels; }, 10s))
        ADD_FAILURE() << "weston never showed the pointer at " << x << "," << y;
}

void WestonSession::ClickAt(int x, int y)
{
    // A pointer that stays where it is tells weston nothing, and a window
    // that has come under it since (a box gone from over it) would not know
    // the pointer is there: a player who clicks again moves it a little.
    if (x == FPointerX && y == FPointerY)
        PointTo(x > 0 ? x - 1 : x + 1, y);
    PointTo(x, y);
    // A hand's pace, as XSession::ClickAt.
    std::this_thread::sleep_for(5ms);
    FHost.Press();
    std::this_thread::sleep_for(5ms);
    FHost.Release();
}

} // namespace e2e
