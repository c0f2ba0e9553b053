// The null backend: a platform with no window system at all, for tests. Its
// windows paint into pixel buffers, its input comes from a queue the tests
// fill, its boxes are answered by the test, and its time is the test's: a
// pause moves its clock on and takes no time.
#pragma once

#include "vcl/Platform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace vcl::null {

class NullWindow;

// What the window system delivers to a window.
struct Input {
    enum class Kind { Wake, Move, Press, Release, DoubleClick, Close } kind = Kind::Wake;
    NullWindow* window = nullptr;
    int x = 0, y = 0;
};

// A box as it opens, for whoever answers it.
struct OpenBox {
    platform::Text text, caption;
    platform::BoxIcon icon = platform::BoxIcon::None;
};

class NullPlatform : public platform::Platform {
public:
    explicit NullPlatform(const char* program);

    std::unique_ptr<platform::Window> OpenWindow(const platform::WindowStyle& style,
                                                 platform::WindowListener& listener) override;
    void HandleNextMessage() override;
    void HandleWaitingMessages() override;
    void WakeUp() override;
    void Pause(unsigned milliseconds) override;
    void ShowBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon) override;
    platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font) override;
    platform::Pixels ReadPicture(const platform::Text& name) override;
    void SetApplicationIcon(const platform::Text& name) override;
    platform::Text ProgramName() const override;

    // The window system's side, which the tests drive.
    void Queue(const Input& input);
    // The platform's clock in milliseconds: moved on by pauses and by the
    // tests, never by itself.
    std::uint64_t Now() const { return FNow; }
    void Advance(std::uint64_t milliseconds) { FNow += milliseconds; }
    // Who answers a box: called while it is open, the box closing with OK
    // when it returns. With nobody to answer it a box cannot close.
    void AnswerBoxesWith(std::function<void(const OpenBox&)> answer) { FAnswer = std::move(answer); }
    // A box is open: every window is disabled.
    bool BoxOpen() const { return FBoxesOpen > 0; }

    void Opened(NullWindow& window);
    void Closed(NullWindow& window);

private:
    // Hands the oldest queued input to its window; false when none waits.
    bool HandleQueued();
    // Repaints one window that needs it; false when none does.
    bool PaintOne();

    platform::Text FProgram;
    std::deque<Input> FQueue;
    std::vector<NullWindow*> FWindows;
    std::uint64_t FNow = 0;
    std::function<void(const OpenBox&)> FAnswer;
    int FBoxesOpen = 0;
};

} // namespace vcl::null
