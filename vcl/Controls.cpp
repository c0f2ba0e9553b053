#include "Controls.h"

#include "Forms.h"

#include <QWidget>

TControl::TControl(TComponent* owner, std::unique_ptr<QWidget> widget)
    : TComponent(owner), FWidget(std::move(widget))
{
}

TControl::~TControl()
{
    // The widget goes with FWidget; Qt takes it out of its parent widget.
    if (FParent)
        std::erase(FParent->FControls, this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    if (FParent)
        std::erase(FParent->FControls, this);
    FParent = parent;
    if (FParent) {
        FParent->FControls.push_back(this);
        FWidget->setParent(FParent->Widget());
        FWidget->show();
    } else {
        FWidget->hide();
        FWidget->setParent(nullptr);
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    FWidget->setGeometry(left, top, width, height);
}

void TControl::SetCursor(TCursor cursor)
{
    FCursor = cursor;
    if (cursor == crHandPoint)
        FWidget->setCursor(Qt::PointingHandCursor);
    else
        FWidget->unsetCursor();
}

void TControl::SetHint(String hint)
{
    FHint = std::move(hint);
    UpdateToolTip();
}

void TControl::SetShowHint(bool show)
{
    FShowHint = show;
    UpdateToolTip();
}

void TControl::UpdateToolTip()
{
    FWidget->setToolTip(FShowHint ? QString::fromStdU16String(FHint) : QString());
}

void TControl::Click()
{
    if (OnClick)
        Application->DispatchEvent(OnClick, this);
}

TWinControl::~TWinControl()
{
    // The children's widgets live inside this control's widget: they go
    // first. Each one leaves FControls as it is destroyed.
    while (!FControls.empty())
        FreeComponent(FControls.back());
}
