#include "Controls.h"

#include "Forms.h"

#include <QWidget>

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
    if (OnClick)
        Application->DispatchEvent(OnClick, this);
}

void TControl::Paint(QPainter&) {}

void TControl::Invalidate()
{
    if (FParent && FWidth > 0 && FHeight > 0)
        FParent->Widget()->update(FLeft, FTop, FWidth, FHeight);
}

TWinControl::TWinControl(TComponent* owner, std::unique_ptr<QWidget> widget)
    : TControl(owner), FWidget(std::move(widget))
{
}

TWinControl::~TWinControl()
{
    // The controls on this window go with it; each one leaves FControls as
    // it is destroyed.
    while (!FControls.empty())
        FreeComponent(FControls.back());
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
