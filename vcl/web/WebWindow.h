// A top-level window of the web backend: a canvas of the page, painted
// through the listener when the program handles its messages.
#pragma once

#include "vcl/shared/QueuedWindow.h"

namespace vcl::web {

class WebPlatform;

class WebWindow : public platform::QueuedWindow {
public:
    WebWindow(WebPlatform& platform, const platform::WindowStyle& style, platform::WindowListener& listener);
    ~WebWindow() override;

    void Show() override;
    void Hide() override;
    void Invalidate(const platform::Area& area) override;
    // The page's: every window of a page is shown at the same ratio.
    double PixelRatio() const override;

    // The page's ratio has changed.
    void FollowPageRatio();

private:
    void Paint(const platform::Area& area) override;
    void Moved(int x, int y) override;

    WebPlatform& FPlatform;
    bool FHand = false;
    platform::Text FHint;
};

} // namespace vcl::web
