// Painting through GDI: clip regions, pictures put down one to one on the
// window's device pixels, and one line of text with DrawTextW.
#include "Win32Painter.h"

namespace vcl::win32 {

Win32Painter::Win32Painter(HDC dc, const RECT& bounds, Scale scale, Win32Fonts& fonts)
    : FDc(dc), FBounds(bounds), FScale(scale), FFonts(fonts), FSaved(SaveDC(dc))
{
    SetBkMode(FDc, TRANSPARENT);
    Clip(FBounds);
}

Win32Painter::~Win32Painter()
{
    RestoreDC(FDc, FSaved);
}

void Win32Painter::ClipTo(const platform::Area& area)
{
    Clip(FScale.ToDevice(area));
}

void Win32Painter::Clip(RECT clip)
{
    IntersectRect(&clip, &clip, &FBounds);
    // Regions are in the context's device units, whatever its origin.
    LPtoDP(FDc, reinterpret_cast<POINT*>(&clip), 2);
    const OwnedRegion region(CreateRectRgnIndirect(&clip));
    SelectClipRgn(FDc, region.get());
}

void Win32Painter::PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb)
{
    BITMAPINFO info = TopDown32(width, height);
    // The picture's corner where the layer's pixel starts; the pictures come
    // drawn for this window's density.
    StretchDIBits(FDc, FScale.ToDevice(x), FScale.ToDevice(y), width, height, 0, 0, width, height, rgb, &info,
                  DIB_RGB_COLORS, SRCCOPY);
}

void Win32Painter::PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                             platform::Colour colour, platform::Align align)
{
    const Selection selected(FDc, FFonts.Get(font, FScale.dpi));
    SetTextColor(FDc, colour);
    UINT format = DT_SINGLELINE | DT_TOP | DT_NOPREFIX;
    format |= align == platform::Align::Centre ? DT_CENTER : align == platform::Align::Right ? DT_RIGHT : DT_LEFT;
    RECT place = FScale.ToDevice(box);
    DrawTextW(FDc, Wide(text), static_cast<int>(text.size()), &place, format);
}

} // namespace vcl::win32
