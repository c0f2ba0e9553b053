// TApplication: the forms it creates and owns, the message loop, the
// application's message boxes and the showing of escaped exceptions.
#include "Forms.h"

#include "Platform.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr), Title(vcl::platform::Current().ProgramName())
{
    Application = this;
    ApplicationHandleException = [this](std::exception_ptr exception) { HandleException(exception); };
}

TApplication::~TApplication()
{
    // The forms may still call on the application while they go.
    while (ComponentCount() > 0)
        FreeComponent(Components(ComponentCount() - 1));
    if (Application == this) {
        Application = nullptr;
        ApplicationHandleException = nullptr;
    }
}

void TApplication::Initialize()
{
    // The application's icon, for the taskbar.
    vcl::platform::Current().SetApplicationIcon(u"MAINICON");
}

void TApplication::Run()
{
    if (FMainForm)
        FMainForm->Show();
    while (!FTerminated)
        vcl::platform::Current().HandleNextMessage();
}

void TApplication::ProcessMessages()
{
    vcl::platform::Current().HandleWaitingMessages();
}

void TApplication::Terminate()
{
    FTerminated = true;
    // The loop may be waiting for a message; let it see the flag.
    vcl::platform::Current().WakeUp();
}

int TApplication::MessageBox(const String& text, const String& caption, int flags)
{
    using vcl::platform::BoxIcon;
    BoxIcon icon = BoxIcon::None;
    if (flags & MB_ICONSTOP)
        icon = BoxIcon::Stop;
    else if (flags & MB_ICONQUESTION)
        icon = BoxIcon::Question;
    else if (flags & MB_ICONINFORMATION)
        icon = BoxIcon::Information;
    vcl::platform::Current().ShowBox(text, caption, icon);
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
