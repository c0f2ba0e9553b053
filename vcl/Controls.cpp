// Controls on a window: their places, their painting, and what the window's
// mouse does to them (hit-testing, clicks, the cursor and the hint).
#include "Controls.h"

#include "Platform.h"

namespace platform = vcl::platform;

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    SetParent(nullptr);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    if (FParent) {
        Invalidate();
        std::erase(FParent->FControls, this);
        if (FParent->FPressed == this)
            FParent->FPressed = nullptr;
    }
    FParent = parent;
    if (FParent) {
        FParent->FControls.push_back(this);
        Invalidate();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    Invalidate();
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    Invalidate();
}

bool TControl::Contains(int x, int y) const
{
    return x >= FLeft && x < FLeft + FWidth && y >= FTop && y < FTop + FHeight;
}

void TControl::Click()
{
    RaiseEvent(OnClick, this);
}

void TControl::Paint(platform::Painter&) {}

void TControl::Invalidate()
{
    if (FParent && FParent->Handle() && FWidth > 0 && FHeight > 0)
        FParent->Handle()->Invalidate({FLeft, FTop, FLeft + FWidth, FTop + FHeight});
}

// Hands what the window reports to the control and the controls on it.
class TWinControl::Listener : public platform::WindowListener {
public:
    explicit Listener(TWinControl& control) : FControl(control) {}

    void Paint(platform::Painter& painter, const platform::Area& dirty) override
    {
        for (TControl* control : FControl.FControls) {
            const platform::Area place{control->Left(), control->Top(), control->Left() + control->Width(),
                                       control->Top() + control->Height()};
            if (place.Empty() || place.right <= dirty.left || place.left >= dirty.right || place.bottom <= dirty.top
                || place.top >= dirty.bottom)
                continue;
            painter.ClipTo(place);
            control->Paint(painter);
        }
    }

    void Pressed(int x, int y) override
    {
        if (FControl.TakesInput())
            FControl.MousePressed(x, y);
    }
    void Released(int x, int y) override
    {
        if (FControl.TakesInput())
            FControl.MouseReleased(x, y);
    }
    void DoubleClicked(int, int) override
    {
        if (FControl.TakesInput())
            FControl.MouseDoubleClicked();
    }

    platform::Pointer PointerAt(int x, int y) const override
    {
        const TControl* control = FControl.ControlAt(x, y);
        return control && control->Cursor() == crHandPoint ? platform::Pointer::Hand : platform::Pointer::Arrow;
    }

    platform::Text HintAt(int x, int y, platform::Area& area) const override
    {
        const TControl* control = FControl.ControlAt(x, y);
        if (!control || !control->ShowHint())
            return {};
        area = {control->Left(), control->Top(), control->Left() + control->Width(),
                control->Top() + control->Height()};
        return control->Hint();
    }

    void CloseRequested() override { FControl.CloseRequested(); }

    void RatioChanged() override
    {
        // The window repaints whole, and each control draws itself at the
        // new ratio as it is painted.
    }

private:
    TWinControl& FControl;
};

TWinControl::TWinControl(TComponent* owner) : TControl(owner), FListener(std::make_unique<Listener>(*this)) {}

TWinControl::~TWinControl()
{
    // The controls on this window go with it; each one leaves FControls as
    // it is destroyed.
    while (!FControls.empty())
        FreeComponent(FControls.back());
}

void TWinControl::CreateHandle(const platform::WindowStyle& style)
{
    FHandle = platform::Current().OpenWindow(style, *FListener);
}

TControl* TWinControl::ControlAt(int x, int y) const
{
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if ((*it)->Contains(x, y))
            return *it;
    return nullptr;
}

void TWinControl::MousePressed(int x, int y)
{
    FPressed = ControlAt(x, y);
}

void TWinControl::MouseReleased(int x, int y)
{
    TControl* pressed = FPressed;
    FPressed = nullptr;
    if (pressed && pressed->Contains(x, y))
        pressed->Click();
}

void TWinControl::MouseDoubleClicked()
{
    // The second press of a double-click takes no press: no click follows.
    FPressed = nullptr;
}
