// The web backend's window: a canvas in device pixels, repainted through
// the listener, with the pointer's shape and hint set as the page's own.
#include "WebWindow.h"

#include "WebPage.h"
#include "WebPlatform.h"
#include "WebText.h"

#include <algorithm>

namespace vcl::web {
namespace {

platform::Area Common(const platform::Area& a, const platform::Area& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

platform::Area Covering(const platform::Area& a, const platform::Area& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The seam's painter over a canvas, limited to the area being repainted.
class WebPainter : public platform::Painter {
public:
    WebPainter(int window, double ratio, const platform::Area& repainted)
        : FWindow(window), FRatio(ratio), FRepainted(repainted), FClip(Device(repainted))
    {
    }

    void ClipTo(const platform::Area& area) override
    {
        FClip = Device(Common(area, FRepainted));
        page::ClipTo(FWindow, FClip.left, FClip.top, FClip.right, FClip.bottom);
    }

    void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) override
    {
        page::PutPixels(FWindow, platform::DevicePixel(x, FRatio), platform::DevicePixel(y, FRatio), width, height,
                        reinterpret_cast<const unsigned*>(rgb), FClip.left, FClip.top, FClip.right, FClip.bottom);
    }

    void PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                   platform::Colour colour, platform::Align align) override
    {
        const int across = align == platform::Align::Left ? -1 : align == platform::Align::Right ? 1 : 0;
        page::FillText(FWindow, Utf8(text), CssFamily(font.family), font.height, font.bold, CssColour(colour),
                       box.left, box.top, box.right, box.bottom, across);
    }

private:
    platform::Area Device(const platform::Area& area) const
    {
        return {platform::DevicePixel(area.left, FRatio), platform::DevicePixel(area.top, FRatio),
                platform::DevicePixel(area.right, FRatio), platform::DevicePixel(area.bottom, FRatio)};
    }

    const int FWindow;
    const double FRatio;
    const platform::Area FRepainted;
    platform::Area FClip;
};

} // namespace

WebWindow::WebWindow(WebPlatform& platform, int id, const platform::WindowStyle& style,
                     platform::WindowListener& listener)
    : FPlatform(platform), FId(id), FStyle(style), FListener(listener)
{
    page::OpenCanvas(FId, FStyle.clientWidth, FStyle.clientHeight, CssColour(FStyle.background));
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
    FInvalid = Covering(FInvalid, Common(area, {0, 0, FStyle.clientWidth, FStyle.clientHeight}));
}

bool WebWindow::PaintInvalid()
{
    if (!FVisible || FInvalid.Empty())
        return false;
    const platform::Area repainted = FInvalid;
    FInvalid = {};
    const double ratio = FPlatform.PixelRatio();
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
    return true;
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
