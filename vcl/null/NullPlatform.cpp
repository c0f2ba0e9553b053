// The null backend's platform: the loop over the queue the tests fill, with
// repaints once no input waits, boxes answered by the test, and a clock that
// only pauses and tests move on.
#include "NullPlatform.h"

#include "NullFonts.h"
#include "NullPictures.h"
#include "NullWindow.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace vcl::null {

NullPlatform::NullPlatform(const char* program)
{
    // The program's file name without its folder and extension.
    std::string_view name = program;
    name = name.substr(name.find_last_of("/\\") + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    FProgram.assign(name.begin(), name.end());
}

std::unique_ptr<platform::Window> NullPlatform::OpenWindow(const platform::WindowStyle& style,
                                                           platform::WindowListener& listener)
{
    return std::make_unique<NullWindow>(*this, style, listener);
}

void NullPlatform::Opened(NullWindow& window)
{
    FWindows.push_back(&window);
}

void NullPlatform::Closed(NullWindow& window)
{
    std::erase(FWindows, &window);
    std::erase_if(FQueue, [&window](const Input& input) { return input.window == &window; });
}

void NullPlatform::Queue(const Input& input)
{
    FQueue.push_back(input);
}

bool NullPlatform::HandleQueued()
{
    if (FQueue.empty())
        return false;
    const Input input = FQueue.front();
    FQueue.pop_front();
    if (input.window)
        input.window->Take(input);
    return true;
}

bool NullPlatform::PaintOne()
{
    // A window may go while another paints: look again after each.
    for (NullWindow* window : FWindows)
        if (window->PaintInvalid())
            return true;
    return false;
}

void NullPlatform::HandleNextMessage()
{
    if (HandleQueued() || PaintOne())
        return;
    // Nothing but the tests fills the queue, and they are not running now.
    throw std::logic_error("the null platform was asked to wait for a message that nothing can send");
}

void NullPlatform::HandleWaitingMessages()
{
    while (HandleQueued()) {
    }
    while (PaintOne()) {
    }
}

void NullPlatform::WakeUp()
{
    Queue({Input::Kind::Wake, nullptr, 0, 0});
}

void NullPlatform::Pause(unsigned milliseconds)
{
    // Nothing is handled meanwhile; what is painted stays as it is.
    Advance(milliseconds);
}

void NullPlatform::ShowBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon)
{
    if (!FAnswer)
        throw std::logic_error("a message box opened on the null platform with nobody to answer it");
    // What the windows have to show is painted before the box opens, as a
    // desktop's box loop paints the windows behind it; input the windows had
    // not taken yet goes, as a disabled window's does.
    while (PaintOne()) {
    }
    std::erase_if(FQueue, [](const Input& input) { return input.kind != Input::Kind::Wake; });
    for (NullWindow* window : FWindows)
        window->DropHint();
    struct Open {
        int& count;
        explicit Open(int& boxes) : count(boxes) { ++count; }
        ~Open() { --count; }
    } open(FBoxesOpen);
    FAnswer({text, caption, icon});
}

platform::TextSize NullPlatform::MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    return null::MeasureText(text, font);
}

platform::Pixels NullPlatform::ReadPicture(const platform::Text& name)
{
    return null::ReadPicture(name);
}

void NullPlatform::SetApplicationIcon(const platform::Text&)
{
    // There is no taskbar to show it.
}

platform::Text NullPlatform::ProgramName() const
{
    return FProgram;
}

} // namespace vcl::null

namespace vcl::platform {

std::unique_ptr<Platform> Start(int argc, char** argv)
{
    // A program on the null platform shows nothing to anyone; only tests
    // start it (vcl/PlatformTesting.h).
    std::fprintf(stderr, "%s: no display: the null platform has none; it is for tests alone\n",
                 argc > 0 ? argv[0] : "program");
    return nullptr;
}

} // namespace vcl::platform
