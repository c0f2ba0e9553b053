// The null backend's half of the seam for tests: input queued as the window
// system would deliver it, then handled; a window's pixels read from memory;
// the hint a rest shows, once the platform's clock has moved on by a rest's
// time; and boxes answered by the test's watch.
#include "vcl/PlatformTesting.h"

#include "NullPlatform.h"
#include "NullWindow.h"
#include "vcl/shared/CapturedStandardError.h"

namespace vcl::platform::testing {
namespace {

// How long the pointer rests before a hint shows, by the platform's clock.
constexpr std::uint64_t HintDelay = 500;

null::NullPlatform& Null()
{
    return dynamic_cast<null::NullPlatform&>(Current());
}

null::NullWindow& Native(Window& window)
{
    return dynamic_cast<null::NullWindow&>(window);
}

using Kind = QueuedInput::Kind;

// Input at a point of the window, then what it brings handled, as the
// program's loop would.
void Deliver(Window& window, Kind kind, int x, int y)
{
    Null().Queue({kind, Native(window).Id(), x, y});
    Null().HandleWaitingMessages();
}

// The mouse gets to the point first.
void Mouse(Window& window, Kind kind, int x, int y)
{
    Deliver(window, Kind::Move, x, y);
    Deliver(window, kind, x, y);
}

} // namespace

std::unique_ptr<Platform> StartForTests(int& argc, char** argv)
{
    return std::make_unique<null::NullPlatform>(argc > 0 ? argv[0] : "tests");
}

std::optional<StartedWithoutDisplay> StartWithoutDisplay(int argc, char** argv)
{
    // The null platform never has one.
    CapturedStandardError error;
    const bool given = Start(argc, argv) != nullptr;
    return StartedWithoutDisplay{given, error.Text()};
}

std::chrono::milliseconds Clock()
{
    return std::chrono::milliseconds(Null().Now());
}

bool HasCloseButton()
{
    return true;
}

bool KeepsIcons()
{
    return true;
}

void MoveToScreenOfRatio(Window& window, double ratio)
{
    Native(window).MoveToRatio(ratio);
    Null().HandleWaitingMessages();
}

void Press(Window& window, int x, int y)
{
    Mouse(window, Kind::Press, x, y);
}

void Release(Window& window, int x, int y)
{
    Mouse(window, Kind::Release, x, y);
}

void DoubleClick(Window& window, int x, int y)
{
    Mouse(window, Kind::Press, x, y);
    Mouse(window, Kind::Release, x, y);
    Mouse(window, Kind::DoubleClick, x, y);
    Mouse(window, Kind::Release, x, y);
}

void QueueClick(Window& window, int x, int y)
{
    for (const auto kind : {Kind::Move, Kind::Press, Kind::Release})
        Null().Queue({kind, Native(window).Id(), x, y});
}

void RequestClose(Window& window)
{
    Deliver(window, Kind::Close, 0, 0);
}

Pixels Grab(Window& window, const Area& area)
{
    null::NullWindow& native = Native(window);
    Null().HandleWaitingMessages();
    const double ratio = native.PixelRatio();
    const Area device = Area{DevicePixel(area.left, ratio), DevicePixel(area.top, ratio),
                             DevicePixel(area.right, ratio), DevicePixel(area.bottom, ratio)}
                            .Intersection({0, 0, native.DeviceWidth(), native.DeviceHeight()});
    if (device.Empty())
        return {};
    native.PaintNow(area);
    Pixels pixels{device.right - device.left, device.bottom - device.top, {}};
    for (int y = device.top; y < device.bottom; ++y) {
        const auto line = native.DevicePixels().begin() + static_cast<std::ptrdiff_t>(y) * native.DeviceWidth();
        pixels.argb.insert(pixels.argb.end(), line + device.left, line + device.right);
    }
    return pixels;
}

Text HintShown(Window& window, int x, int y)
{
    Deliver(window, Kind::Move, x, y);
    return HintComing(window);
}

Text HintComing(Window& window)
{
    Null().Advance(HintDelay);
    return Native(window).HintAtRest();
}

Pointer PointerShown(Window& window, int x, int y)
{
    Deliver(window, Kind::Move, x, y);
    return Native(window).PointerShape();
}

struct BoxWatch::State {};

BoxWatch::BoxWatch(std::function<void(const Box&)> opened) : FState(std::make_unique<State>())
{
    Null().AnswerBoxesWith([opened = std::move(opened)](const null::OpenBox& open) {
        Box seen{open.caption, open.text, open.icon, {u"OK"}, Null().BoxOpen()};
        if (opened)
            opened(seen);
    });
}

BoxWatch::~BoxWatch()
{
    Null().AnswerBoxesWith(nullptr);
}

} // namespace vcl::platform::testing
