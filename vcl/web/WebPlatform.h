// The web backend: the page's input queue waited on through Asyncify, the
// message box as a modal <dialog>, text measured by the canvas, and the
// pictures built into the program.
#pragma once

#include "vcl/shared/QueuedPlatform.h"

namespace vcl::web {

class WebPlatform : public platform::QueuedPlatform {
public:
    explicit WebPlatform(const char* program);

    // The page's device pixels per pixel, as last followed.
    double Ratio() const { return FRatio; }

    std::unique_ptr<platform::Window> OpenWindow(const platform::WindowStyle& style,
                                                 platform::WindowListener& listener) override;
    void WakeUp() override;
    void Pause(unsigned milliseconds) override;
    platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font) override;
    platform::Pixels ReadPicture(const platform::Text& name) override;
    void SetApplicationIcon(const platform::Text& name) override;

private:
    // The page's queue, where a change of its ratio comes too: that one is
    // followed here.
    std::optional<platform::QueuedInput> TakeQueued() override;
    void WaitForMessage() override;
    void DropQueuedInput() override;
    void RunBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon) override;

    // Takes the page's new ratio and tells every window.
    void FollowRatio();

    double FRatio = 1;
};

} // namespace vcl::web
