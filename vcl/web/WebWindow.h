// A top-level window of the web backend: a canvas of the page, painted
// through the listener when the program handles its messages.
#pragma once

#include "vcl/Platform.h"

namespace vcl::web {

class WebPlatform;

class WebWindow : public platform::Window {
public:
    WebWindow(WebPlatform& platform, int id, const platform::WindowStyle& style, platform::WindowListener& listener);
    ~WebWindow() override;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate(const platform::Area& area) override;
    // The page's: every window of a page is shown at the same ratio.
    double PixelRatio() const override;

    int Id() const { return FId; }
    // The page's ratio has changed.
    void RatioChanged();
    // Paints what was invalidated; false when nothing was.
    bool PaintInvalid();
    // Paints the area now, shown or not, for tests that read what the
    // window shows there, as a desktop window paints itself into a bitmap.
    void PaintNow(const platform::Area& area);
    void Pressed(int x, int y);
    void Released(int x, int y);
    void DoubleClicked(int x, int y);
    void Moved(int x, int y);

private:
    // Paints what was invalidated, which is not empty.
    void Paint();

    WebPlatform& FPlatform;
    const int FId;
    const platform::WindowStyle FStyle;
    platform::WindowListener& FListener;
    bool FVisible = false;
    platform::Area FInvalid;
    bool FHand = false;
    platform::Text FHint;
};

} // namespace vcl::web
