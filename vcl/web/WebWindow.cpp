// The web backend's window: a canvas in device pixels at the page's ratio,
// repainted through the listener, with the pointer's shape and hint set as
// the page's own.
#include "WebWindow.h"

#include "WebConvert.h"
#include "WebPage.h"
#include "WebPainter.h"
#include "WebPlatform.h"

namespace vcl::web {

WebWindow::WebWindow(WebPlatform& platform, int id, const platform::WindowStyle& style,
                     platform::WindowListener& listener)
    : FPlatform(platform), FId(id), FStyle(style), FListener(listener)
{
    const double ratio = FPlatform.Ratio();
    page::OpenCanvas(FId, FStyle.clientWidth, FStyle.clientHeight, platform::DevicePixel(FStyle.clientWidth, ratio),
                     platform::DevicePixel(FStyle.clientHeight, ratio), CssColour(FStyle.background));
    FPlatform.Opened(*this);
}

WebWindow::~WebWindow()
{
    FPlatform.Closed(*this);
    page::CloseCanvas(FId);
}

void WebWindow::Show()
{
    FVisible = true;
    page::ShowCanvas(FId, true, Utf8(FStyle.caption));
    Invalidate({0, 0, FStyle.clientWidth, FStyle.clientHeight});
}

void WebWindow::Hide()
{
    FVisible = false;
    page::ShowCanvas(FId, false, {});
}

bool WebWindow::Visible() const
{
    return FVisible;
}

int WebWindow::ClientWidth() const
{
    return FStyle.clientWidth;
}

int WebWindow::ClientHeight() const
{
    return FStyle.clientHeight;
}

void WebWindow::Invalidate(const platform::Area& area)
{
    // The program changes its controls one by one, each invalidating its
    // place: building a window of many (the start) may give way between two.
    page::GiveWayIfLong();
    FInvalid = FInvalid.Covering(area.Intersection({0, 0, FStyle.clientWidth, FStyle.clientHeight}));
}

double WebWindow::PixelRatio() const
{
    return FPlatform.Ratio();
}

void WebWindow::RatioChanged()
{
    const double ratio = FPlatform.Ratio();
    page::SizeCanvas(FId, platform::DevicePixel(FStyle.clientWidth, ratio),
                     platform::DevicePixel(FStyle.clientHeight, ratio));
    FListener.RatioChanged();
    // Sizing cleared the canvas.
    Invalidate({0, 0, FStyle.clientWidth, FStyle.clientHeight});
}

bool WebWindow::PaintInvalid()
{
    if (!FVisible || FInvalid.Empty())
        return false;
    Paint();
    return true;
}

void WebWindow::PaintNow(const platform::Area& area)
{
    Invalidate(area);
    if (!FInvalid.Empty())
        Paint();
}

void WebWindow::Paint()
{
    // A repaint begins a slice of its own where the last is well used: its
    // first drawing on a fresh canvas is one long step.
    page::GiveWayIfLong();
    const platform::Area repainted = FInvalid;
    FInvalid = {};
    const double ratio = FPlatform.Ratio();
    page::BeginPaint(FId, platform::DevicePixel(repainted.left, ratio), platform::DevicePixel(repainted.top, ratio),
                     platform::DevicePixel(repainted.right, ratio), platform::DevicePixel(repainted.bottom, ratio),
                     CssColour(FStyle.background));
    // The canvas's state is given back however the painting ends.
    struct PaintEnding {
        int window;
        ~PaintEnding() { page::EndPaint(window); }
    } ending{FId};
    WebPainter painter(FId, ratio, repainted);
    FListener.Paint(painter, repainted);
}

void WebWindow::Pressed(int x, int y)
{
    FListener.Pressed(x, y);
}

void WebWindow::Released(int x, int y)
{
    FListener.Released(x, y);
}

void WebWindow::DoubleClicked(int x, int y)
{
    FListener.DoubleClicked(x, y);
}

void WebWindow::Moved(int x, int y)
{
    const bool hand = FListener.PointerAt(x, y) == platform::Pointer::Hand;
    if (hand != FHand)
        page::SetHand(FId, FHand = hand);
    // The browser shows the hint after its own delay, as it does for any
    // element's title.
    platform::Area area;
    const platform::Text hint = FListener.HintAt(x, y, area);
    if (hint != FHint)
        page::SetHint(FId, Utf8(FHint = hint));
}

} // namespace vcl::web
