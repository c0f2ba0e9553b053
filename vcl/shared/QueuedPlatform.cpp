// The queued platforms' loop: input first and in its order, then repaints a
// window at a time, and a box opened on painted windows.
#include "QueuedPlatform.h"

#include "QueuedWindow.h"

#include <algorithm>

namespace vcl::platform {

QueuedPlatform::QueuedPlatform(std::string_view program)
{
    // The file's name without its folder and extension.
    program = program.substr(program.find_last_of("/\\") + 1);
    if (const std::size_t dot = program.rfind('.'); dot != std::string_view::npos && dot > 0)
        program = program.substr(0, dot);
    FProgram.assign(program.begin(), program.end());
}

Text QueuedPlatform::ProgramName() const
{
    return FProgram;
}

int QueuedPlatform::Opened(QueuedWindow& window)
{
    FWindows.push_back(&window);
    // Never one of a window gone, whose input may still be queued.
    return ++FLastWindow;
}

void QueuedPlatform::Closed(QueuedWindow& window)
{
    std::erase(FWindows, &window);
}

bool QueuedPlatform::HandleQueued()
{
    const std::optional<QueuedInput> input = TakeQueued();
    if (!input)
        return false;
    // Input for a window gone since goes with it.
    const auto found = std::find_if(FWindows.begin(), FWindows.end(),
                                    [&input](const QueuedWindow* window) { return window->Id() == input->window; });
    if (found != FWindows.end())
        (*found)->Take(*input);
    return true;
}

bool QueuedPlatform::PaintOne()
{
    // A window may go while another paints: one repaint at a time, the
    // list looked at afresh for the next.
    for (QueuedWindow* window : FWindows)
        if (window->PaintInvalid())
            return true;
    return false;
}

void QueuedPlatform::HandleNextMessage()
{
    if (HandleQueued() || PaintOne())
        return;
    WaitForMessage();
    HandleQueued();
}

void QueuedPlatform::HandleWaitingMessages()
{
    while (HandleQueued()) {
    }
    while (PaintOne()) {
    }
}

void QueuedPlatform::ShowBox(const Text& text, const Text& caption, BoxIcon icon)
{
    // What the windows have to show is painted before the box opens, as a
    // desktop's box loop paints the windows behind it; input the windows had
    // not taken yet goes, as a disabled window's does.
    while (PaintOne()) {
    }
    DropQueuedInput();
    RunBox(text, caption, icon);
}

} // namespace vcl::platform
