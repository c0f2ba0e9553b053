// Controls: components with a place on a parent window. A windowed control
// (the form) has a window of the platform's; the controls on it have none of
// their own: the window paints them and hands them their mouse clicks.
#pragma once

#include "Classes.h"

#include <memory>

namespace vcl::platform {
class Painter;
class Window;
struct WindowStyle;
}

class TWinControl;

enum TCursor { crDefault, crHandPoint };

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    // Moves the control into parent's list of child controls (out of the
    // previous parent's); with no parent the control is not shown.
    void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int left) { SetBounds(left, FTop, FWidth, FHeight); }
    void SetTop(int top) { SetBounds(FLeft, top, FWidth, FHeight); }
    void SetWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
    void SetHeight(int height) { SetBounds(FLeft, FTop, FWidth, height); }
    void SetBounds(int left, int top, int width, int height);
    // Whether a point of the parent's client area lies on the control.
    bool Contains(int x, int y) const;

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor) { FCursor = cursor; }
    const String& Hint() const { return FHint; }
    void SetHint(String hint) { FHint = std::move(hint); }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show) { FShowHint = show; }

    // Raised on a left-button release over the control that took the press.
    TNotifyEvent OnClick;
    virtual void Click();

    // Draws the control at its place in its parent's client area; the
    // painter is clipped to that place.
    virtual void Paint(vcl::platform::Painter& painter);
    // Marks the control's rectangle of its window for repainting.
    void Invalidate();
    // Called by the window right before it is first shown.
    virtual void BeforeShow() {}

protected:
    explicit TControl(TComponent* owner);

private:
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    int FTag = 0;
    TCursor FCursor = crDefault;
    String FHint;
    bool FShowHint = false;
};

// A control with a window of its own that other controls can sit on.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }
    // The topmost child control at a point of the client area, if any.
    TControl* ControlAt(int x, int y) const;

    // The platform's window that shows this control and the ones on it.
    vcl::platform::Window* Handle() const { return FHandle.get(); }

protected:
    explicit TWinControl(TComponent* owner);
    // Opens the control's window; what the window reports comes back here.
    void CreateHandle(const vcl::platform::WindowStyle& style);
    // The user asked to close the window.
    virtual void CloseRequested() {}
    // Whether what the mouse does still reaches the controls.
    virtual bool TakesInput() const { return true; }

private:
    class Listener;
    friend class TControl;
    void MousePressed(int x, int y);
    void MouseReleased(int x, int y);
    void MouseDoubleClicked();

    std::vector<TControl*> FControls;
    TControl* FPressed = nullptr;
    // Declared before the window, which refers to it, so that it goes after.
    std::unique_ptr<Listener> FListener;
    std::unique_ptr<vcl::platform::Window> FHandle;
};
