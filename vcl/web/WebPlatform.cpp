// The web backend's platform: the page's queue, which its listeners fill and
// the shared loop takes from, with the changes of the page's ratio; the box,
// text metrics and the program's name.
#include "WebPlatform.h"

#include "WebConvert.h"
#include "WebFonts.h"
#include "WebPage.h"
#include "WebWindow.h"

namespace vcl::web {

WebPlatform::WebPlatform(const char* program) : QueuedPlatform(program)
{
    page::Start();
    FRatio = page::DevicePixelRatio();
}

std::unique_ptr<platform::Window> WebPlatform::OpenWindow(const platform::WindowStyle& style,
                                                          platform::WindowListener& listener)
{
    return std::make_unique<WebWindow>(*this, style, listener);
}

std::optional<platform::QueuedInput> WebPlatform::TakeQueued()
{
    using Kind = platform::QueuedInput::Kind;
    const page::Event event = page::Take();
    const auto input = [&event](Kind kind) { return platform::QueuedInput{kind, event.window, event.x, event.y}; };
    switch (event.kind) {
    case page::EventKind::None: return std::nullopt;
    case page::EventKind::Ratio: FollowRatio(); return platform::QueuedInput{};
    case page::EventKind::Wake: return platform::QueuedInput{};
    case page::EventKind::Press: return input(Kind::Press);
    case page::EventKind::Release: return input(Kind::Release);
    case page::EventKind::DoubleClick: return input(Kind::DoubleClick);
    case page::EventKind::Move: return input(Kind::Move);
    }
    return platform::QueuedInput{};
}

void WebPlatform::FollowRatio()
{
    FRatio = page::FollowRatio();
    for (platform::QueuedWindow* window : Windows())
        static_cast<WebWindow*>(window)->FollowPageRatio();
}

void WebPlatform::WaitForMessage()
{
    page::WaitForEvent();
}

void WebPlatform::DropQueuedInput()
{
    page::DropInput();
}

void WebPlatform::WakeUp()
{
    page::Wake();
}

void WebPlatform::Pause(unsigned milliseconds)
{
    // The browser gets its thread back: it shows what was painted, and the
    // page's input is queued meanwhile.
    page::Pause(milliseconds);
}

void WebPlatform::RunBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon)
{
    page::ShowBox(Utf8(text), Utf8(caption), IconName(icon));
}

platform::TextSize WebPlatform::MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    return web::MeasureText(text, font);
}

platform::Pixels WebPlatform::ReadPicture(const platform::Text&)
{
    // The program's pictures are its icons, which a page keeps none of
    // (vcl/web/Platform.cmake).
    return {};
}

void WebPlatform::SetApplicationIcon(const platform::Text&)
{
    // A page's icons are its favicon and its manifest's, named by the page.
}

} // namespace vcl::web

namespace vcl::platform {

std::unique_ptr<Platform> Start(int argc, char** argv)
{
    return std::make_unique<web::WebPlatform>(argc > 0 ? argv[0] : "kubro");
}

} // namespace vcl::platform
