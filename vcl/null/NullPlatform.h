// The null backend: a platform with no window system at all, for tests. Its
// windows paint into pixel buffers, its input comes from a queue the tests
// fill, its boxes are answered by the test, and its time is the test's: a
// pause moves its clock on and takes no time.
#pragma once

#include "vcl/shared/QueuedPlatform.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace vcl::null {

// A box as it opens, for whoever answers it.
struct OpenBox {
    platform::Text text, caption;
    platform::BoxIcon icon = platform::BoxIcon::None;
};

class NullPlatform : public platform::QueuedPlatform {
public:
    explicit NullPlatform(const char* program);

    std::unique_ptr<platform::Window> OpenWindow(const platform::WindowStyle& style,
                                                 platform::WindowListener& listener) override;
    platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font) override;
    platform::Pixels ReadPicture(const platform::Text& name) override;
    void SetApplicationIcon(const platform::Text& name) override;

    // The window system's side, which the tests drive: its queue, where a
    // wake goes too.
    void Queue(const platform::QueuedInput& input);
    void WakeUp() override;
    // The platform's clock in milliseconds: moved on by pauses and by the
    // tests, never by itself.
    std::uint64_t Now() const { return FNow; }
    void Advance(std::uint64_t milliseconds) { FNow += milliseconds; }
    void Pause(unsigned milliseconds) override;
    // Who answers a box: called while it is open, the box closing with OK
    // when it returns. With nobody to answer it a box cannot close.
    void AnswerBoxesWith(std::function<void(const OpenBox&)> answer) { FAnswer = std::move(answer); }
    // A box is open: every window is disabled.
    bool BoxOpen() const { return FBoxesOpen > 0; }

private:
    std::optional<platform::QueuedInput> TakeQueued() override;
    void WaitForMessage() override;
    void DropQueuedInput() override;
    void RunBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon) override;

    std::deque<platform::QueuedInput> FQueue;
    std::uint64_t FNow = 0;
    std::function<void(const OpenBox&)> FAnswer;
    int FBoxesOpen = 0;
};

} // namespace vcl::null
