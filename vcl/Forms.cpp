// TForm: a window built from its description, shown and hidden, and its
// creation and destruction events.
#include "Forms.h"

#include "Platform.h"

namespace platform = vcl::platform;

TForm::TForm(TComponent* owner, const TFormDescription& description) : TWinControl(owner), FCaption(description.Caption)
{
    SetName(description.Name);
    platform::WindowStyle style;
    style.caption = description.Caption;
    style.clientWidth = description.ClientWidth;
    style.clientHeight = description.ClientHeight;
    style.resizable = description.BorderStyle == bsSizeable;
    style.minimizeBox = (description.BorderIcons & biMinimize) != 0;
    // A window of fixed size gets no maximize box, even when the description lists biMaximize.
    style.maximizeBox = (description.BorderIcons & biMaximize) != 0 && style.resizable;
    style.centred = description.Position == poDesktopCenter;
    style.left = description.Left;
    style.top = description.Top;
    style.background = description.Color;
    style.icon = description.Icon;
    CreateHandle(style);

    BuildComponents(*this, description);
    // Only bound here, not raised: the derived form's constructor has yet to run, and
    // AfterConstruction raises OnCreate once it has.
    OnCreate = Handler(description.OnCreate);
    OnDestroy = Handler(description.OnDestroy);
}

TForm::~TForm() = default;

TNotifyEvent TForm::Handler(TFormMethod method)
{
    if (!method)
        return {};
    // The handler keeps a bare pointer to the form, so it must not be called after the form is
    // gone.
    return [this, method](TObject* sender) { (this->*method)(sender); };
}

int TForm::ClientWidth() const
{
    return Handle()->ClientWidth();
}

int TForm::ClientHeight() const
{
    return Handle()->ClientHeight();
}

bool TForm::Visible() const
{
    return Handle()->Visible();
}

void TForm::Show()
{
    // Controls are prepared only when the form was hidden, so a second Show does not repeat
    // BeforeShow.
    if (!Visible())
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->BeforeShow();
    Handle()->Show();
}

void TForm::Hide()
{
    Handle()->Hide();
}

void TForm::AfterConstruction()
{
    RaiseEvent(OnCreate, this);
}

void TForm::BeforeDestruction()
{
    TWinControl::BeforeDestruction();
    // The window goes from view first, while OnDestroy still finds the form's members whole.
    Hide();
    RaiseEvent(OnDestroy, this);
}

void TForm::CloseRequested()
{
    // Closing the main form ends the message loop; another form is only hidden and can be shown
    // again.
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

bool TForm::TakesInput() const
{
    return !Application->Terminated();
}
