#include "Forms.h"

#include "ImgList.h"
#include "QtConvert.h"
#include "Widgets.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

TApplication* Application = nullptr;

namespace {

// An icon read as a plain picture of the format its name gives: left to
// guess, the toolkit loads every image format plugin to find out.
QIcon IconFrom(const String& resource)
{
    return QIcon(QPixmap::fromImage(ReadPicture(resource)));
}

void BuildComponent(TForm& form, const TLabelDescription& d, TNotifyEvent onClick)
{
    auto* label = new TLabel(&form);
    label->SetName(d.Name);
    label->SetParent(&form);
    label->SetAutoSize(d.AutoSize);
    label->SetBounds(d.Left, d.Top, d.Width, d.Height);
    label->SetFont(d.Font);
    label->SetAlignment(d.Alignment);
    label->SetCaption(d.Caption);
    label->SetCursor(d.Cursor);
    label->SetHint(d.Hint);
    label->SetShowHint(d.ShowHint);
    label->OnClick = std::move(onClick);
}

void BuildComponent(TForm& form, const TImageListDescription& d)
{
    auto* list = new TImageList(&form, d.Width, d.Height);
    list->SetName(d.Name);
    if (!d.Pictures.empty())
        list->AddStrip(d.Pictures);
}

} // namespace

TForm::TForm(TComponent* owner, const TFormDescription& description)
    : TWinControl(owner, std::make_unique<FormWidget>(*this)),
      FCaption(description.Caption),
      FPosition(description.Position)
{
    SetName(description.Name);
    QWidget* window = Widget();
    window->setWindowTitle(ToQString(description.Caption));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowCloseButtonHint;
    if (description.BorderIcons & biSystemMenu)
        flags |= Qt::WindowSystemMenuHint;
    if (description.BorderIcons & biMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if ((description.BorderIcons & biMaximize) && description.BorderStyle == bsSizeable)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    if (description.BorderStyle == bsSingle)
        window->setFixedSize(description.ClientWidth, description.ClientHeight);
    else
        window->resize(description.ClientWidth, description.ClientHeight);
    window->move(description.Left, description.Top);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ToQColor(description.Color));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    if (!description.Icon.empty())
        window->setWindowIcon(IconFrom(description.Icon));

    for (const auto& component : description.Components) {
        if (const auto* label = std::get_if<TLabelDescription>(&component))
            BuildComponent(*this, *label, Bind(label->OnClick));
        else
            BuildComponent(*this, std::get<TImageListDescription>(component));
    }
    FFont = description.Font;
    OnCreate = Bind(description.OnCreate);
    OnDestroy = Bind(description.OnDestroy);
}

TForm::~TForm() = default;

TNotifyEvent TForm::Bind(TFormMethod method)
{
    if (!method)
        return {};
    return [this, method](TObject* sender) { (this->*method)(sender); };
}

int TForm::ClientWidth() const
{
    return Widget()->width();
}

int TForm::ClientHeight() const
{
    return Widget()->height();
}

bool TForm::Visible() const
{
    return Widget()->isVisible();
}

void TForm::Show()
{
    if (!Visible()) {
        // Fonts are wanted first here, when the window is about to show.
        Widget()->setFont(ToQFont(FFont));
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->BeforeShow();
    }
    if (FPosition == poDesktopCenter)
        CentreOnDesktop();
    Widget()->show();
}

void TForm::Hide()
{
    Widget()->hide();
}

void TForm::AfterConstruction()
{
    if (OnCreate)
        Application->DispatchEvent(OnCreate, this);
}

void TForm::BeforeDestruction()
{
    TWinControl::BeforeDestruction();
    Hide();
    if (OnDestroy)
        Application->DispatchEvent(OnDestroy, this);
}

void TForm::CloseRequested()
{
    if (Application->MainForm() == this)
        Application->Terminate();
    else
        Hide();
}

void TForm::Painted()
{
    // A window manager frames the window only once it is shown, and it is
    // the frame that has to sit in the middle of the desktop.
    if (FPosition != poDesktopCenter || FPlacedWithFrame)
        return;
    FPlacedWithFrame = true;
    CentreOnDesktop();
}

void TForm::CentreOnDesktop()
{
    QWidget* window = Widget();
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect desktop = screen->geometry();
    const QRect frame = window->frameGeometry();
    // Place the client area: where the frame goes around it is the window
    // manager's business, and it has told us the frame's margins.
    const QPoint frameTopLeft(desktop.x() + (desktop.width() - frame.width()) / 2,
                              desktop.y() + (desktop.height() - frame.height()) / 2);
    const QPoint clientOffset = window->geometry().topLeft() - frame.topLeft();
    if (QWindow* handle = window->windowHandle())
        handle->setPosition(frameTopLeft + clientOffset);
    else
        window->move(frameTopLeft);
}

TApplication::TApplication()
    : TComponent(nullptr), Title(FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()))
{
    Application = this;
}

TApplication::~TApplication()
{
    // The forms may still call on the application while they go.
    while (ComponentCount() > 0)
        FreeComponent(Components(ComponentCount() - 1));
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    // The application's icon, for the taskbar.
    QApplication::setWindowIcon(IconFrom(u":/MAINICON.png"));
}

void TApplication::Run()
{
    if (FMainForm)
        FMainForm->Show();
    while (!FTerminated)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate()
{
    FTerminated = true;
    // The loop may be waiting for a message; let it see the flag.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

int TApplication::MessageBox(const String& text, const String& caption, int flags)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (flags & MB_ICONSTOP)
        icon = QMessageBox::Critical;
    else if (flags & MB_ICONQUESTION)
        icon = QMessageBox::Question;
    else if (flags & MB_ICONINFORMATION)
        icon = QMessageBox::Information;
    QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return IDOK;
}

void TApplication::ShowException(const Exception* exception)
{
    String text = exception ? exception->Message : String();
    if (!text.empty() && text.back() > u'.')
        text += u'.';
    MessageBox(text, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const Exception& e) {
        ShowException(&e);
    } catch (...) {
        const Exception unnamed(u"");
        ShowException(&unnamed);
    }
}

void TApplication::DispatchEvent(const TNotifyEvent& event, TObject* sender)
{
    try {
        event(sender);
    } catch (...) {
        HandleException(std::current_exception());
    }
}
