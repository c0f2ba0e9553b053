// The web backend's helpers for tests: mouse input given to whatever element
// of the page is under the pointer, as the browser delivers it; a window's
// canvas read back; message boxes handed over from the page while the program
// waits in them; and another device pixel ratio, which only the test runner
// can give the page (tests/web/gtest.mjs). The page's half is WebTesting.js.
#include "vcl/PlatformTesting.h"

#include "WebConvert.h"
#include "WebPlatform.h"
#include "WebWindow.h"

#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

namespace vcl::platform::testing {
namespace {

// What the mouse does, by the names of the pointer events it makes.
constexpr const char* MouseMove = "move";
constexpr const char* MouseDown = "down";
constexpr const char* MouseUp = "up";

// The script inside is JavaScript, laid out as the page's own; a formatter
// of C++ would misread it.
// clang-format off
EM_JS(void, vcl_testing_input, (int window, int x, int y, const char* what, int count), {
    VclTesting.input(window, x, y, UTF8ToString(what), count);
});

EM_JS(int, vcl_testing_hint_length, (), { return VclTesting.hint().length; });
EM_JS(void, vcl_testing_hint, (char16_t* out), { VclTesting.copy(VclTesting.hint(), out); });
EM_JS(int, vcl_testing_hand, (), { return VclTesting.pointerIsHand(); });

EM_JS(void, vcl_testing_grab, (int window, int left, int top, int width, int height, std::uint32_t* out), {
    VclTesting.grab(window, left, top, width, height, out);
});

// Resolves once the runner has given the page the ratio; 0 without a runner.
EM_ASYNC_JS(int, vcl_testing_ask_ratio, (double ratio), {
    if (typeof kubroTestsSetRatio !== 'function')
        return 0;
    await kubroTestsSetRatio(ratio);
    return 1;
});

EM_JS(void, vcl_testing_watch_boxes, (), { VclTesting.watchBoxes(function() { _vcl_testing_box_opened(); }); });
EM_JS(void, vcl_testing_unwatch_boxes, (), { VclTesting.unwatchBoxes(); });
// A part of the open box: "caption", "text", "button" (the index-th), "icon"
// (its name).
EM_JS(int, vcl_testing_box_part_length, (const char* part, int index), {
    return VclTesting.boxPart(UTF8ToString(part), index).length;
});
EM_JS(void, vcl_testing_box_part, (const char* part, int index, char16_t* out), {
    VclTesting.copy(VclTesting.boxPart(UTF8ToString(part), index), out);
});
EM_JS(int, vcl_testing_box_buttons, (), { return VclTesting.boxButtons(); });
EM_JS(int, vcl_testing_box_modal, (), { return VclTesting.boxModal(); });
// clang-format on

web::WebWindow& Native(Window& window)
{
    return dynamic_cast<web::WebWindow&>(window);
}

// The input as the browser makes it, left for the program's loop.
void Queue(Window& window, int x, int y, const char* what, int count = 1)
{
    vcl_testing_input(Native(window).Id(), x, y, what, count);
}

// The input, then what it brings handled, as the program's loop would.
void Input(Window& window, int x, int y, const char* what, int count = 1)
{
    Queue(window, x, y, what, count);
    Current().HandleWaitingMessages();
}

Text HintUnderPointer()
{
    Text hint(static_cast<std::size_t>(vcl_testing_hint_length()), u'\0');
    vcl_testing_hint(hint.data());
    return hint;
}

Text BoxPart(const char* part, int index = 0)
{
    Text text(static_cast<std::size_t>(vcl_testing_box_part_length(part, index)), u'\0');
    vcl_testing_box_part(part, index, text.data());
    return text;
}

std::function<void(const Box&)>* Watching = nullptr;

} // namespace

std::unique_ptr<Platform> StartForTests(int& argc, char** argv)
{
    auto started = std::make_unique<web::WebPlatform>(argc > 0 ? argv[0] : "tests");
    // A CSS pixel is at 96 to the inch already; the ratio is the browser's,
    // which the tests cannot set from inside the page.
    if (started->Ratio() != 1) {
        std::fprintf(stderr, "The tests start on a page at one device pixel per pixel; this one has %g.\n",
                     started->Ratio());
        throw std::runtime_error("the page is not at one device pixel per pixel");
    }
    return started;
}

std::optional<StartedWithoutDisplay> StartWithoutDisplay(int, char**)
{
    // A page always has its document to show windows in.
    return std::nullopt;
}

std::chrono::milliseconds Clock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

bool HasCloseButton()
{
    return false;
}

bool KeepsIcons()
{
    return false;
}

void Press(Window& window, int x, int y)
{
    Input(window, x, y, MouseDown);
}

void Release(Window& window, int x, int y)
{
    Input(window, x, y, MouseUp);
}

void DoubleClick(Window& window, int x, int y)
{
    Input(window, x, y, MouseDown);
    Input(window, x, y, MouseUp);
    // The second click of a run: the browser counts it in the events' detail.
    Input(window, x, y, MouseDown, 2);
    Input(window, x, y, MouseUp, 2);
}

void QueueClick(Window& window, int x, int y)
{
    Queue(window, x, y, MouseDown);
    Queue(window, x, y, MouseUp);
}

void RequestClose(Window&)
{
    // Only closing the tab ends a page, and nothing of the program runs then.
    throw std::logic_error("a page has no close button: its tests of a close request are skipped");
}

void MoveToScreenOfRatio(Window& window, double ratio)
{
    if (!vcl_testing_ask_ratio(ratio))
        throw std::runtime_error("only the test runner (tests/web/gtest.mjs) can give the page another ratio");
    // The page tells the program of the change in its queue, once the
    // browser has told the page.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        Current().HandleWaitingMessages();
        if (window.PixelRatio() == ratio)
            return;
        if (std::chrono::steady_clock::now() >= until)
            throw std::runtime_error("the page was given the ratio " + std::to_string(ratio)
                                     + " but the window did not take it within 10 s");
        Current().Pause(10);
    }
}

Pixels Grab(Window& window, const Area& area)
{
    web::WebWindow& native = Native(window);
    const Area wanted = area.Intersection({0, 0, native.ClientWidth(), native.ClientHeight()});
    if (wanted.Empty())
        return {};
    native.PaintNow(wanted);
    const double ratio = native.PixelRatio();
    const int left = DevicePixel(wanted.left, ratio), top = DevicePixel(wanted.top, ratio);
    Pixels pixels{DevicePixel(wanted.right, ratio) - left, DevicePixel(wanted.bottom, ratio) - top, {}};
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height));
    vcl_testing_grab(native.Id(), left, top, pixels.width, pixels.height, pixels.argb.data());
    return pixels;
}

Text HintShown(Window& window, int x, int y)
{
    Input(window, x, y, MouseMove, 0);
    return HintComing(window);
}

Text HintComing(Window&)
{
    // Headless, the browser shows no hint at all; it would show this one
    // after its own delay.
    return HintUnderPointer();
}

Pointer PointerShown(Window& window, int x, int y)
{
    Input(window, x, y, MouseMove, 0);
    return vcl_testing_hand() ? Pointer::Hand : Pointer::Arrow;
}

struct BoxWatch::State {
    std::function<void(const Box&)> opened;
};

BoxWatch::BoxWatch(std::function<void(const Box&)> opened) : FState(std::make_unique<State>())
{
    FState->opened = std::move(opened);
    Watching = &FState->opened;
    vcl_testing_watch_boxes();
}

BoxWatch::~BoxWatch()
{
    vcl_testing_unwatch_boxes();
    if (Watching == &FState->opened)
        Watching = nullptr;
}

} // namespace vcl::platform::testing

// Called by the page with a box open, while the program waits in it: it
// must not wait itself.
extern "C" EMSCRIPTEN_KEEPALIVE void vcl_testing_box_opened()
{
    using namespace vcl::platform;
    testing::Box seen;
    seen.caption = testing::BoxPart("caption");
    seen.text = testing::BoxPart("text");
    for (int i = 0; i < testing::vcl_testing_box_buttons(); ++i)
        seen.buttons.push_back(testing::BoxPart("button", i));
    const Text icon = testing::BoxPart("icon");
    seen.icon = vcl::web::IconNamed(std::string(icon.begin(), icon.end()));
    seen.modal = testing::vcl_testing_box_modal() != 0;
    if (testing::Watching && *testing::Watching)
        (*testing::Watching)(seen);
}
