// The message loop of a platform whose window system only queues what it
// delivers, the null backend's and the page's: the seam's rules for a loop
// (vcl/Platform.h) kept once for both. Input is handled in the order it was
// queued and before any repaint, a window may go while another paints, and
// a box opens on windows painted and on no input left waiting for them. Each
// platform brings its queue, its wait and its box. Neither has a system to
// ask for the program's name: it is the path the program was started by.
#pragma once

#include "vcl/Platform.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vcl::platform {

class QueuedWindow;

// What the window system queues: input for a window, or a wake.
struct QueuedInput {
    enum class Kind { Wake, Move, Press, Release, DoubleClick, Close } kind = Kind::Wake;
    // The window's Id(); 0 for none, as a wake has.
    int window = 0;
    int x = 0, y = 0;
};

class QueuedPlatform : public Platform {
public:
    // The program started by that path.
    explicit QueuedPlatform(std::string_view program);

    void HandleNextMessage() final;
    void HandleWaitingMessages() final;
    void ShowBox(const Text& text, const Text& caption, BoxIcon icon) final;
    Text ProgramName() const final;

    // A window opened, given its Id(), and a window gone.
    int Opened(QueuedWindow& window);
    void Closed(QueuedWindow& window);
    // The windows open now, oldest first.
    const std::vector<QueuedWindow*>& Windows() const { return FWindows; }

private:
    // What the platform does for the loop: the oldest message queued, taken
    // off the queue, none when nothing waits (one the platform handles
    // itself comes as a wake);
    virtual std::optional<QueuedInput> TakeQueued() = 0;
    // the wait, which returns once something is queued;
    virtual void WaitForMessage() = 0;
    // forgetting the input queued for the windows, wakes kept;
    virtual void DropQueuedInput() = 0;
    // and the box, shown until it is closed.
    virtual void RunBox(const Text& text, const Text& caption, BoxIcon icon) = 0;

    // Hands the oldest queued message to its window; false when none waits.
    bool HandleQueued();
    // Repaints one window that needs it; false when none does.
    bool PaintOne();

    Text FProgram;
    std::vector<QueuedWindow*> FWindows;
    int FLastWindow = 0;
};

} // namespace vcl::platform
