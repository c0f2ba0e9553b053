// The null backend's window: its pixels painted through the listener, the
// pointer's shape and hint where it rests, and a change of ratio.
#include "NullWindow.h"

#include "NullPainter.h"

namespace vcl::null {

// MoveToRatio sizes the pixel buffer and fills it with the background; Paint then lends the
// listener a painter over that buffer. Moved records where the pointer is, and HintAtRest asks the
// listener about that place later. Hide and DropHint clear FPointerIn, so no hint returns until a
// move inside the client area.
NullWindow::NullWindow(NullPlatform& platform, const platform::WindowStyle& style, platform::WindowListener& listener)
    : QueuedWindow(platform, style, listener), FPlatform(platform)
{
    // FRatio is 1 already, so this fills the buffer without reaching RepaintAtNewRatio.
    MoveToRatio(1);
}

void NullWindow::Hide()
{
    QueuedWindow::Hide();
    FPointerIn = false;
}

double NullWindow::PixelRatio() const
{
    return FRatio;
}

int NullWindow::DeviceWidth() const
{
    return platform::DevicePixel(ClientWidth(), FRatio);
}

int NullWindow::DeviceHeight() const
{
    return platform::DevicePixel(ClientHeight(), FRatio);
}

void NullWindow::MoveToRatio(double ratio)
{
    const bool changed = ratio != FRatio;
    // Set before the buffer is sized, as DeviceWidth and DeviceHeight read it.
    FRatio = ratio;
    FPixels.assign(static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight()),
                   PixelOf(Style().background));
    if (changed)
        RepaintAtNewRatio();
}

void NullWindow::Paint(const platform::Area& area)
{
    NullPainter painter(FPixels, DeviceWidth(), DeviceHeight(), FRatio, area);
    painter.Fill(area, Style().background);
    Listener().Paint(painter, area);
}

bool NullWindow::TakesInput() const
{
    return Visible() && !FPlatform.BoxOpen();
}

void NullWindow::Moved(int x, int y)
{
    // The far edges are outside: at a width of 100, x = 99 is in and 100 is out.
    FPointerIn = x >= 0 && y >= 0 && x < ClientWidth() && y < ClientHeight();
    FPointerX = x;
    FPointerY = y;
    FPointer = FPointerIn ? Listener().PointerAt(x, y) : platform::Pointer::Arrow;
}

platform::Text NullWindow::HintAtRest() const
{
    if (!FPointerIn || !Visible() || FPlatform.BoxOpen())
        return {};
    platform::Area area;
    return Listener().HintAt(FPointerX, FPointerY, area);
}

void NullWindow::DropHint()
{
    // The pointer's place and shape stay as they were.
    FPointerIn = false;
}

} // namespace vcl::null
