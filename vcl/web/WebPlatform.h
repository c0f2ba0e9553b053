// The web backend: the page's input queue waited on through Asyncify, the
// message box as a modal <dialog>, text measured by the canvas, and the
// pictures built into the program.
#pragma once

#include "vcl/Platform.h"

#include <vector>

namespace vcl::web {

class WebWindow;

class WebPlatform : public platform::Platform {
public:
    explicit WebPlatform(const char* program);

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

    // The page's device pixels per pixel, as last followed.
    double Ratio() const { return FRatio; }
    void Opened(WebWindow& window);
    void Closed(WebWindow& window);

private:
    // Handles the oldest queued input; false when none is queued.
    bool HandleQueued();
    // Takes the page's new ratio and tells every window.
    void FollowRatio();
    // Repaints what a window has invalidated; false when nothing was.
    bool PaintOne();

    platform::Text FProgram;
    double FRatio = 1;
    int FLastWindow = 0;
    std::vector<WebWindow*> FWindows;
};

} // namespace vcl::web
