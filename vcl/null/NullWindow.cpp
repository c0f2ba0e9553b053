// The null backend's window: its pixels painted through the listener once no
// input waits, the input of its queue, the pointer's shape and hint where it
// rests, and a change of ratio.
#include "NullWindow.h"

#include "NullPainter.h"

namespace vcl::null {

// Damage gathers in FInvalid until PaintInvalid hands it to Paint, while Take turns queued input
// into listener calls and remembers the pointer for HintAtRest. Areas and input are in client
// units; the pixel buffer is sized in device units, so a new ratio needs a new buffer. A hidden
// window ignores both damage and input, and Show makes up for it by marking the whole client area.
NullWindow::NullWindow(NullPlatform& platform, const platform::WindowStyle& style, platform::WindowListener& listener)
    : FPlatform(platform), FStyle(style), FListener(listener)
{
    // FRatio is already 1, so this only allocates the buffer, filled with the background, and
    // returns before telling the listener.
    MoveToRatio(1);
    FPlatform.Opened(*this);
}

NullWindow::~NullWindow()
{
    FPlatform.Closed(*this);
}

void NullWindow::Show()
{
    FVisible = true;
    FInvalid = {0, 0, FStyle.clientWidth, FStyle.clientHeight};
}

void NullWindow::Hide()
{
    FVisible = false;
    // No hint can show after the window returns until a new move puts the pointer inside.
    FPointerIn = false;
}

bool NullWindow::Visible() const
{
    return FVisible;
}

int NullWindow::ClientWidth() const
{
    return FStyle.clientWidth;
}

int NullWindow::ClientHeight() const
{
    return FStyle.clientHeight;
}

void NullWindow::Invalidate(const platform::Area& area)
{
    // A hidden window is painted whole when it is shown.
    if (!FVisible)
        return;
    FInvalid = FInvalid.Covering(area.Intersection({0, 0, FStyle.clientWidth, FStyle.clientHeight}));
}

double NullWindow::PixelRatio() const
{
    return FRatio;
}

int NullWindow::DeviceWidth() const
{
    return platform::DevicePixel(FStyle.clientWidth, FRatio);
}

int NullWindow::DeviceHeight() const
{
    return platform::DevicePixel(FStyle.clientHeight, FRatio);
}

void NullWindow::MoveToRatio(double ratio)
{
    const bool changed = ratio != FRatio;
    FRatio = ratio;
    FPixels.assign(static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight()),
                   PixelOf(FStyle.background));
    if (!changed)
        return;
    // The buffer already has its new size here, so the listener may ask for sizes or pixels.
    FListener.RatioChanged();
    if (FVisible)
        FInvalid = {0, 0, FStyle.clientWidth, FStyle.clientHeight};
}

bool NullWindow::PaintInvalid()
{
    if (!FVisible || FInvalid.Empty())
        return false;
    const platform::Area repainted = FInvalid;
    // Cleared before painting, so that an area the listener invalidates while it paints stays for
    // the next call.
    FInvalid = {};
    Paint(repainted);
    return true;
}

void NullWindow::Paint(const platform::Area& area)
{
    NullPainter painter(FPixels, DeviceWidth(), DeviceHeight(), FRatio, area);
    // Whatever the listener leaves unpainted shows the background, not old pixels.
    painter.Fill(area, FStyle.background);
    FListener.Paint(painter, area);
}

void NullWindow::Take(const Input& input)
{
    // While a box is open every window is disabled: its input goes.
    if (input.kind == Input::Kind::Wake || FPlatform.BoxOpen() || !FVisible)
        return;
    switch (input.kind) {
    case Input::Kind::Move:
        // The right and bottom edges are outside: at a width of 100, x = 99 is in and x = 100 is
        // out.
        FPointerIn = input.x >= 0 && input.y >= 0 && input.x < FStyle.clientWidth && input.y < FStyle.clientHeight;
        FPointerX = input.x;
        FPointerY = input.y;
        FPointer = FPointerIn ? FListener.PointerAt(input.x, input.y) : platform::Pointer::Arrow;
        break;
    case Input::Kind::Press: FListener.Pressed(input.x, input.y); break;
    case Input::Kind::Release: FListener.Released(input.x, input.y); break;
    case Input::Kind::DoubleClick: FListener.DoubleClicked(input.x, input.y); break;
    case Input::Kind::Close: FListener.CloseRequested(); break;
    case Input::Kind::Wake: break;
    }
}

platform::Text NullWindow::HintAtRest() const
{
    if (!FPointerIn || !FVisible || FPlatform.BoxOpen())
        return {};
    // The listener's signature needs an area, but only the text is used.
    platform::Area area;
    return FListener.HintAt(FPointerX, FPointerY, area);
}

void NullWindow::DropHint()
{
    FPointerIn = false;
}

} // namespace vcl::null
