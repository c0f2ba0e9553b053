// Painting through GDI: clip regions, pictures put down at the window's
// density, and one line of text with DrawTextW.
#include "Win32Painter.h"

namespace vcl::win32 {

DcPainter::DcPainter(HDC dc, const RECT& bounds, Scale scale, int pictureDpi, Fonts& fonts)
    : FDc(dc), FBounds(bounds), FScale(scale), FPictureDpi(pictureDpi), FFonts(fonts), FSaved(SaveDC(dc))
{
    SetBkMode(FDc, TRANSPARENT);
    // Pictures drawn for this density go down one to one. On a monitor of
    // another density whole multiples keep their pixels sharp; anything else
    // is smoothed rather than uneven.
    SetStretchBltMode(FDc, FScale.dpi % FPictureDpi == 0 ? COLORONCOLOR : HALFTONE);
    SetBrushOrgEx(FDc, 0, 0, nullptr);
    Clip(FBounds);
}

DcPainter::~DcPainter()
{
    RestoreDC(FDc, FSaved);
}

void DcPainter::ClipTo(const platform::Area& area)
{
    Clip(FScale.ToDevice(area));
}

void DcPainter::Clip(RECT clip)
{
    IntersectRect(&clip, &clip, &FBounds);
    // Regions are in the context's device units, whatever its origin.
    LPtoDP(FDc, reinterpret_cast<POINT*>(&clip), 2);
    const OwnedRegion region(CreateRectRgnIndirect(&clip));
    SelectClipRgn(FDc, region.get());
}

void DcPainter::PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb)
{
    BITMAPINFO info = TopDown32(width, height);
    // The picture's corner where the layer's pixel starts; its size in this
    // window's device pixels, the same as its own unless the window shows on
    // a monitor of another density than the pictures were drawn for.
    const int left = FScale.ToDevice(x), top = FScale.ToDevice(y);
    const int shownWidth = MulDiv(width, FScale.dpi, FPictureDpi), shownHeight = MulDiv(height, FScale.dpi, FPictureDpi);
    StretchDIBits(FDc, left, top, shownWidth, shownHeight, 0, 0, width, height, rgb, &info, DIB_RGB_COLORS, SRCCOPY);
}

void DcPainter::PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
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
