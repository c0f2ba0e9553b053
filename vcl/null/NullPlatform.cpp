// The null backend's platform: the queue the tests fill, boxes answered by
// the test, and a clock that only pauses and tests move on.
#include "NullPlatform.h"

#include "NullFonts.h"
#include "NullPictures.h"
#include "NullWindow.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vcl::null {

NullPlatform::NullPlatform(const char* program) : QueuedPlatform(program) {}

std::unique_ptr<platform::Window> NullPlatform::OpenWindow(const platform::WindowStyle& style,
                                                           platform::WindowListener& listener)
{
    return std::make_unique<NullWindow>(*this, style, listener);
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

void NullPlatform::Queue(const platform::QueuedInput& input)
{
    FQueue.push_back(input);
}

void NullPlatform::WakeUp()
{
    Queue({platform::QueuedInput::Kind::Wake, 0, 0, 0});
}

void NullPlatform::Pause(unsigned milliseconds)
{
    // Nothing is handled meanwhile; what is painted stays as it is.
    Advance(milliseconds);
}

std::optional<platform::QueuedInput> NullPlatform::TakeQueued()
{
    if (FQueue.empty())
        return std::nullopt;
    const platform::QueuedInput input = FQueue.front();
    FQueue.pop_front();
    return input;
}

void NullPlatform::WaitForMessage()
{
    // Nothing but the tests fills the queue, and they are not running now.
    throw std::logic_error("the null platform was asked to wait for a message that nothing can send");
}

void NullPlatform::DropQueuedInput()
{
    std::erase_if(FQueue,
                  [](const platform::QueuedInput& input) { return input.kind != platform::QueuedInput::Kind::Wake; });
}

void NullPlatform::RunBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon)
{
    if (!FAnswer)
        throw std::logic_error("a message box opened on the null platform with nobody to answer it");
    for (platform::QueuedWindow* window : Windows())
        static_cast<NullWindow*>(window)->DropHint();
    struct Open {
        int& count;
        explicit Open(int& boxes) : count(boxes) { ++count; }
        ~Open() { --count; }
    } open(FBoxesOpen);
    FAnswer({text, caption, icon});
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
