// A top-level window of a queued platform (QueuedPlatform.h): hidden until
// shown, the areas marked on it kept as one rectangle that covers them and
// painted when the loop comes to it, and the input the loop hands it passed
// to its listener. The platform's window paints and follows the pointer.
#pragma once

#include "QueuedPlatform.h"

namespace vcl::platform {

class QueuedWindow : public Window {
public:
    QueuedWindow(QueuedPlatform& platform, const WindowStyle& style, WindowListener& listener);
    ~QueuedWindow() override;
    QueuedWindow(const QueuedWindow&) = delete;
    QueuedWindow& operator=(const QueuedWindow&) = delete;

    void Show() override;
    void Hide() override;
    bool Visible() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void Invalidate(const Area& area) override;

    // Its number among the platform's windows, which its input carries.
    int Id() const { return FId; }
    // Repaints what is marked; false when nothing is, or it is hidden.
    bool PaintInvalid();
    // Paints the area now, with what is marked, shown or hidden, as a test's
    // look at the window does.
    void PaintNow(const Area& area);
    // The input the loop hands it.
    void Take(const QueuedInput& input);

protected:
    const WindowStyle& Style() const { return FStyle; }
    WindowListener& Listener() const { return FListener; }
    // The window paints at another ratio now: its listener is told before
    // anything is painted at it, and it is repainted whole.
    void RepaintAtNewRatio();

private:
    // What the platform's window does: painting the area through the
    // listener, on the background;
    virtual void Paint(const Area& area) = 0;
    // following the pointer to a point of the client area;
    virtual void Moved(int x, int y) = 0;
    // and telling whether it takes input now (what it does not take goes).
    virtual bool TakesInput() const { return true; }

    Area Whole() const { return {0, 0, FStyle.clientWidth, FStyle.clientHeight}; }

    QueuedPlatform& FPlatform;
    const WindowStyle FStyle;
    WindowListener& FListener;
    const int FId;
    bool FVisible = false;
    Area FInvalid;
};

} // namespace vcl::platform
