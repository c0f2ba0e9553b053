// A queued platform's window: shown and hidden, its marked area, its
// repaints, a new ratio told and repainted whole, and its input.
#include "QueuedWindow.h"

namespace vcl::platform {

// Opened only stores this address and returns the next id, so it can be called while the window is
// still being constructed.
QueuedWindow::QueuedWindow(QueuedPlatform& platform, const WindowStyle& style, WindowListener& listener)
    : FPlatform(platform), FStyle(style), FListener(listener), FId(platform.Opened(*this))
{
}

QueuedWindow::~QueuedWindow()
{
    // Once off the list the window gets no repaint, and input still queued under its id finds no
    // window and is dropped.
    FPlatform.Closed(*this);
}

void QueuedWindow::Show()
{
    FVisible = true;
    Invalidate(Whole());
}

void QueuedWindow::Hide()
{
    FVisible = false;
}

bool QueuedWindow::Visible() const
{
    return FVisible;
}

int QueuedWindow::ClientWidth() const
{
    return FStyle.clientWidth;
}

int QueuedWindow::ClientHeight() const
{
    return FStyle.clientHeight;
}

void QueuedWindow::Invalidate(const Area& area)
{
    // A hidden window is painted whole when it is shown.
    if (!FVisible)
        return;
    // Marks at (0, 0, 10, 10) and (90, 90, 100, 100) become one repaint of (0, 0, 100, 100).
    FInvalid = FInvalid.Covering(area.Intersection(Whole()));
}

bool QueuedWindow::PaintInvalid()
{
    if (!FVisible || FInvalid.Empty())
        return false;
    const Area repainted = FInvalid;
    // Cleared before painting, so that an area marked during Paint stays for the next turn instead
    // of being wiped.
    FInvalid = {};
    Paint(repainted);
    return true;
}

void QueuedWindow::PaintNow(const Area& area)
{
    // Takes the pending marks in too, so the loop does not paint them again.
    const Area painted = FInvalid.Covering(area.Intersection(Whole()));
    FInvalid = {};
    if (!painted.Empty())
        Paint(painted);
}

void QueuedWindow::RepaintAtNewRatio()
{
    FListener.RatioChanged();
    // Does nothing while hidden; Show marks the whole window anyway.
    Invalidate(Whole());
}

void QueuedWindow::Take(const QueuedInput& input)
{
    if (!TakesInput())
        return;
    switch (input.kind) {
    case QueuedInput::Kind::Move: Moved(input.x, input.y); break;
    case QueuedInput::Kind::Press: FListener.Pressed(input.x, input.y); break;
    case QueuedInput::Kind::Release: FListener.Released(input.x, input.y); break;
    case QueuedInput::Kind::DoubleClick: FListener.DoubleClicked(input.x, input.y); break;
    case QueuedInput::Kind::Close: FListener.CloseRequested(); break;
    // A wake carries window 0 and ids start at 1, so the loop finds no window to hand it to.
    case QueuedInput::Kind::Wake: break;
    }
}

} // namespace vcl::platform
