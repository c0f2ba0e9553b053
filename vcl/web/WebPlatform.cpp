// The web backend's platform: the message loop over the page's queue, with
// repaints once no input waits, as a desktop's paint messages come; the box,
// text metrics, the pictures and the program's name.
#include "WebPlatform.h"

#include "WebConvert.h"
#include "WebFonts.h"
#include "WebPage.h"
#include "WebPictures.h"
#include "WebWindow.h"

#include <algorithm>

namespace vcl::web {

WebPlatform::WebPlatform(const char* program)
{
    page::Start();
    FRatio = page::DevicePixelRatio();
    // The script's name without its folder and extension.
    std::string name = program;
    name = name.substr(name.find_last_of('/') + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    FProgram.assign(name.begin(), name.end());
}

std::unique_ptr<platform::Window> WebPlatform::OpenWindow(const platform::WindowStyle& style,
                                                          platform::WindowListener& listener)
{
    return std::make_unique<WebWindow>(*this, ++FLastWindow, style, listener);
}

void WebPlatform::Opened(WebWindow& window)
{
    FWindows.push_back(&window);
}

void WebPlatform::Closed(WebWindow& window)
{
    std::erase(FWindows, &window);
}

bool WebPlatform::HandleQueued()
{
    const page::Event event = page::Take();
    if (event.kind == page::EventKind::None)
        return false;
    if (event.kind == page::EventKind::Ratio) {
        FollowRatio();
        return true;
    }
    const auto found = std::find_if(FWindows.begin(), FWindows.end(),
                                    [&event](const WebWindow* window) { return window->Id() == event.window; });
    if (found == FWindows.end())
        return true;
    WebWindow& window = **found;
    switch (event.kind) {
    case page::EventKind::Press: window.Pressed(event.x, event.y); break;
    case page::EventKind::Release: window.Released(event.x, event.y); break;
    case page::EventKind::DoubleClick: window.DoubleClicked(event.x, event.y); break;
    case page::EventKind::Move: window.Moved(event.x, event.y); break;
    case page::EventKind::Wake:
    case page::EventKind::Ratio:
    case page::EventKind::None: break;
    }
    return true;
}

void WebPlatform::FollowRatio()
{
    FRatio = page::FollowRatio();
    for (WebWindow* window : FWindows)
        window->RatioChanged();
}

bool WebPlatform::PaintOne()
{
    // A window may go while another paints: look again after each.
    for (std::size_t i = 0; i < FWindows.size(); ++i)
        if (FWindows[i]->PaintInvalid())
            return true;
    return false;
}

void WebPlatform::HandleNextMessage()
{
    if (HandleQueued() || PaintOne())
        return;
    page::WaitForEvent();
    HandleQueued();
}

void WebPlatform::HandleWaitingMessages()
{
    while (HandleQueued()) {
    }
    while (PaintOne()) {
    }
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

void WebPlatform::ShowBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon)
{
    // What the windows have to show is painted before the box opens, as a
    // desktop's box loop paints the windows behind it.
    while (PaintOne()) {
    }
    page::ShowBox(Utf8(text), Utf8(caption), IconName(icon));
}

platform::TextSize WebPlatform::MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    return web::MeasureText(text, font);
}

platform::Pixels WebPlatform::ReadPicture(const platform::Text& name)
{
    return web::ReadPicture(name);
}

void WebPlatform::SetApplicationIcon(const platform::Text&)
{
    // A page's icons are its favicon and its manifest's, named by the page.
}

platform::Text WebPlatform::ProgramName() const
{
    return FProgram;
}

} // namespace vcl::web

namespace vcl::platform {

std::unique_ptr<Platform> Start(int argc, char** argv)
{
    return std::make_unique<web::WebPlatform>(argc > 0 ? argv[0] : "kubro");
}

} // namespace vcl::platform
