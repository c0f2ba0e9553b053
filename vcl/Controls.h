// Controls: components with a place on a parent window. Each control is
// shown by a child widget of its parent's widget, which the control owns.
#pragma once

#include "Classes.h"

#include <memory>

class QWidget;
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
    virtual void SetBounds(int left, int top, int width, int height);

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    const String& Hint() const { return FHint; }
    void SetHint(String hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);

    // Raised on a left-button release over the control that took the press.
    TNotifyEvent OnClick;
    virtual void Click();

    // The widget that shows this control, for the layer's own code.
    QWidget* Widget() const { return FWidget.get(); }

protected:
    TControl(TComponent* owner, std::unique_ptr<QWidget> widget);

private:
    void UpdateToolTip();

    std::unique_ptr<QWidget> FWidget;
    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    int FTag = 0;
    TCursor FCursor = crDefault;
    String FHint;
    bool FShowHint = false;
};

// A control that other controls can sit on.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }

protected:
    using TControl::TControl;

private:
    friend class TControl;
    std::vector<TControl*> FControls;
};
