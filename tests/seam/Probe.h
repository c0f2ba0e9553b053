// A window of the platform's own and a listener that keeps a log of what the
// window reports and paints what a test asks, for the seam's tests.
#pragma once

#include <vcl/Platform.h>
#include <vcl/PlatformTesting.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace seam {

namespace platform = vcl::platform;
using platform::Area;
using platform::Text;

struct Reported {
    enum class Kind { Paint, Pressed, Released, DoubleClicked, Close, Ratio } kind;
    // Where: the dirty area of a paint, the point of the mouse.
    Area area;
    int x = 0, y = 0;
    // The window's ratio as it was reported.
    double ratio = 0;
};

// The mouse's part of a log, as (kind, x, y), to compare with what was sent.
struct Click {
    Reported::Kind kind;
    int x, y;
    bool operator==(const Click&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Click& click);

class Probe : public platform::WindowListener {
public:
    void Paint(platform::Painter& painter, const Area& dirty) override;
    void Pressed(int x, int y) override;
    void Released(int x, int y) override { Log.push_back({Reported::Kind::Released, {}, x, y, Ratio()}); }
    void DoubleClicked(int x, int y) override { Log.push_back({Reported::Kind::DoubleClicked, {}, x, y, Ratio()}); }
    platform::Pointer PointerAt(int x, int y) const override;
    Text HintAt(int x, int y, Area& area) const override;
    void CloseRequested() override { Log.push_back({Reported::Kind::Close, {}, 0, 0, Ratio()}); }
    void RatioChanged() override { Log.push_back({Reported::Kind::Ratio, {}, 0, 0, Ratio()}); }

    std::vector<Reported> Log;
    platform::Window* Window = nullptr;
    // What a paint draws, after it is logged.
    std::function<void(platform::Painter&, const Area&)> Draw;
    // What a press does, after it is logged.
    std::function<void(int x, int y)> OnPress;
    // Where the pointer is the hand, and where the hint shows.
    Area Hand, HintArea;
    Text Hint;

    std::vector<Click> Clicks() const;
    // The areas painted, one after another, from the entry `from` of the log.
    std::vector<Area> Painted(std::size_t from = 0) const;

private:
    double Ratio() const { return Window ? Window->PixelRatio() : 0; }
};

// Whether the areas together cover the whole of the area.
bool Cover(const std::vector<Area>& areas, const Area& whole);

constexpr platform::Colour Background = 0xC0DCC0; // the window's, 0x00BBGGRR
constexpr int Width = 120, Height = 80;

// A window of 120 x 80 in the middle of the screen, and its probe.
class SeamTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shown, painted, and the log begun afresh.
    void Show();

    Probe Listener;
    std::unique_ptr<platform::Window> Window;
};

// The pixels of an area of the window as it shows them now, device pixels.
platform::Pixels Shot(platform::Window& window, const Area& area);

// While it lives, a wait that has not ended within the bound ends the test
// program, saying which test waited for what: a wait for the platform's next
// message that nothing ends holds the program for good otherwise, until the
// runner's time limit ends it with no word of why. Where the program has no
// second thread (a page, whose one thread the wait gives back to the
// browser), the page's runner bounds the wait instead (tests/web/gtest.mjs).
class WaitBound {
public:
    WaitBound(std::string waitingFor, std::chrono::seconds bound);
    ~WaitBound();
    WaitBound(const WaitBound&) = delete;
    WaitBound& operator=(const WaitBound&) = delete;

private:
    std::mutex FMutex;
    std::condition_variable FEnded;
    bool FOver = false;
    std::thread FWatch;
};

// A watch of the boxes whose callback's failures are the test's: the callback
// runs inside the box's own loop, which is the platform's and which an
// exception may not cross, so what it throws is told there and the box closes.
platform::testing::BoxWatch WatchBoxes(std::function<void(const platform::testing::Box&)> opened);

} // namespace seam
