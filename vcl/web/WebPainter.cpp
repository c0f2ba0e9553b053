// Painting on a canvas of the page: clips, pictures put down on its device
// pixels, and one line of text drawn by the page.
#include "WebPainter.h"

#include "WebConvert.h"
#include "WebFonts.h"
#include "WebPage.h"

namespace vcl::web {

WebPainter::WebPainter(int window, double ratio, const platform::Area& repainted)
    : FWindow(window), FRatio(ratio), FRepainted(repainted), FClip(Device(repainted))
{
}

void WebPainter::ClipTo(const platform::Area& area)
{
    // Each control is clipped to before it paints: a long repaint may give
    // way between two.
    page::GiveWayIfLong();
    FClip = Device(area.Intersection(FRepainted));
    page::ClipTo(FWindow, FClip.left, FClip.top, FClip.right, FClip.bottom);
}

void WebPainter::PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb)
{
    page::PutPixels(FWindow, platform::DevicePixel(x, FRatio), platform::DevicePixel(y, FRatio), width, height,
                    reinterpret_cast<const unsigned*>(rgb), FClip.left, FClip.top, FClip.right, FClip.bottom);
}

void WebPainter::PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                           platform::Colour colour, platform::Align align)
{
    page::FillText(FWindow, Utf8(text), CssFamily(font.family), CssHeight(font), font.bold, CssColour(colour), box.left,
                   box.top, box.right, box.bottom, CssAlign(align));
}

platform::Area WebPainter::Device(const platform::Area& area) const
{
    return {platform::DevicePixel(area.left, FRatio), platform::DevicePixel(area.top, FRatio),
            platform::DevicePixel(area.right, FRatio), platform::DevicePixel(area.bottom, FRatio)};
}

} // namespace vcl::web
