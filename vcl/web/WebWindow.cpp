// The web backend's window: a canvas in device pixels at the page's ratio,
// repainted through the listener, with the pointer's shape and hint set as
// the page's own.
#include "WebWindow.h"

#include "WebConvert.h"
#include "WebPage.h"
#include "WebPainter.h"
#include "WebPlatform.h"

namespace vcl::web {

WebWindow::WebWindow(WebPlatform& platform, const platform::WindowStyle& style, platform::WindowListener& listener)
    : QueuedWindow(platform, style, listener), FPlatform(platform)
{
    const double ratio = FPlatform.Ratio();
    page::OpenCanvas(Id(), ClientWidth(), ClientHeight(), platform::DevicePixel(ClientWidth(), ratio),
                     platform::DevicePixel(ClientHeight(), ratio), CssColour(Style().background));
}

WebWindow::~WebWindow()
{
    page::CloseCanvas(Id());
}

void WebWindow::Show()
{
    page::ShowCanvas(Id(), true, Utf8(Style().caption));
    QueuedWindow::Show();
}

void WebWindow::Hide()
{
    QueuedWindow::Hide();
    page::ShowCanvas(Id(), false, {});
}

void WebWindow::Invalidate(const platform::Area& area)
{
    // The program changes its controls one by one, each invalidating its
    // place: building a window of many (the start) may give way between two.
    page::GiveWayIfLong();
    QueuedWindow::Invalidate(area);
}

double WebWindow::PixelRatio() const
{
    return FPlatform.Ratio();
}

void WebWindow::FollowPageRatio()
{
    const double ratio = FPlatform.Ratio();
    page::SizeCanvas(Id(), platform::DevicePixel(ClientWidth(), ratio), platform::DevicePixel(ClientHeight(), ratio));
    // Sizing cleared the canvas.
    RepaintAtNewRatio();
}

void WebWindow::Paint(const platform::Area& area)
{
    // A repaint begins a slice of its own where the last is well used: its
    // first drawing on a fresh canvas is one long step.
    page::GiveWayIfLong();
    const double ratio = FPlatform.Ratio();
    page::BeginPaint(Id(), platform::DevicePixel(area.left, ratio), platform::DevicePixel(area.top, ratio),
                     platform::DevicePixel(area.right, ratio), platform::DevicePixel(area.bottom, ratio),
                     CssColour(Style().background));
    // The canvas's state is given back however the painting ends.
    struct PaintEnding {
        int window;
        ~PaintEnding() { page::EndPaint(window); }
    } ending{Id()};
    WebPainter painter(Id(), ratio, area);
    Listener().Paint(painter, area);
}

void WebWindow::Moved(int x, int y)
{
    const bool hand = Listener().PointerAt(x, y) == platform::Pointer::Hand;
    if (hand != FHand)
        page::SetHand(Id(), FHand = hand);
    // The browser shows the hint after its own delay, as it does for any
    // element's title.
    platform::Area area;
    const platform::Text hint = Listener().HintAt(x, y, area);
    if (hint != FHint)
        page::SetHint(Id(), Utf8(FHint = hint));
}

} // namespace vcl::web
