// The Win32 backend's platform: start-up, the message loop one message at a
// time, application-modal message boxes the VCL's way, text metrics with GDI
// and the program's name from its module.
#include "Win32Platform.h"

#include "Win32Dpi.h"
#include "Win32LateAnswers.h"
#include "Win32Pictures.h"
#include "Win32Window.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace vcl::win32 {
namespace {

// The thread's visible, enabled top-level windows but one, disabled for as
// long as this lives.
class OtherWindowsDisabled {
public:
    OtherWindowsDisabled(DWORD thread, HWND except) : FExcept(except)
    {
        EnumThreadWindows(thread, Collect, reinterpret_cast<LPARAM>(this));
        for (HWND window : FDisabled)
            EnableWindow(window, FALSE);
    }
    ~OtherWindowsDisabled()
    {
        for (auto it = FDisabled.rbegin(); it != FDisabled.rend(); ++it)
            if (IsWindow(*it))
                EnableWindow(*it, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Collect(HWND window, LPARAM self)
    {
        auto& disabled = *reinterpret_cast<OtherWindowsDisabled*>(self);
        if (window != disabled.FExcept && IsWindowVisible(window) && IsWindowEnabled(window))
            disabled.FDisabled.push_back(window);
        return TRUE;
    }

    HWND FExcept;
    std::vector<HWND> FDisabled;
};

} // namespace

WindowClassRegistration::WindowClassRegistration()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // A second press within the double-click time comes as a double-click.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = Win32Window::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = Win32Platform::WindowClass;
    FAtom = RegisterClassExW(&windowClass);
}

WindowClassRegistration::~WindowClassRegistration()
{
    if (FAtom)
        UnregisterClassW(Win32Platform::WindowClass, GetModuleHandleW(nullptr));
}

Win32Platform::Win32Platform()
    : FThread(GetCurrentThreadId()), FMeasuring(CreateCompatibleDC(nullptr)), FFonts(FMeasuring.get(), SystemDpi())
{
}

Win32Platform::~Win32Platform()
{
    if (FCommonControls)
        FreeLibrary(FCommonControls);
}

bool Win32Platform::LoadCommonControls()
{
    if (FCommonControls)
        return true;
    // The manifest makes this version 6. It is loaded on first use: it is
    // the largest library the program would load, and a game that nobody
    // points at "?" never needs it.
    FCommonControls = LoadLibraryW(L"comctl32.dll");
    using Initialise = BOOL WINAPI(const INITCOMMONCONTROLSEX*);
    const FARPROC found = FCommonControls ? GetProcAddress(FCommonControls, "InitCommonControlsEx") : nullptr;
    const auto initialise = reinterpret_cast<Initialise*>(reinterpret_cast<void (*)()>(found));
    const INITCOMMONCONTROLSEX tooltips{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    if (!initialise || !initialise(&tooltips)) {
        if (FCommonControls)
            FreeLibrary(FCommonControls);
        FCommonControls = nullptr;
    }
    return FCommonControls != nullptr;
}

std::unique_ptr<platform::Window> Win32Platform::OpenWindow(const platform::WindowStyle& style,
                                                            platform::WindowListener& listener)
{
    return std::make_unique<Win32Window>(*this, style, listener);
}

void Win32Platform::HandleNextMessage()
{
    MSG message;
    // Nothing of ours posts WM_QUIT; an error is no message either.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0)
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Platform::HandleWaitingMessages()
{
    MSG message;
    // PeekMessageW makes WM_PAINT once nothing else waits.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Win32Platform::WakeUp()
{
    PostThreadMessageW(FThread, WM_NULL, 0, 0);
}

void Win32Platform::Pause(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Win32Platform::ShowBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon)
{
    UINT type = MB_OK;
    switch (icon) {
    case platform::BoxIcon::Stop: type |= MB_ICONSTOP; break;
    case platform::BoxIcon::Question: type |= MB_ICONQUESTION; break;
    case platform::BoxIcon::Information: type |= MB_ICONINFORMATION; break;
    case platform::BoxIcon::None: break;
    }
    // The active window owns the box, which disables it and gives it back
    // its activation when it closes; every other window of ours is disabled
    // here, so the whole program waits for the box. A click may come before
    // the window manager has made our window active: then the first window
    // of ours that shows owns it, or nothing would keep the box above it.
    HWND active = GetActiveWindow();
    for (const Win32Window* window : FWindows)
        if (!active && IsWindowVisible(window->Handle()))
            active = window->Handle();
    // No hint of a window shows while a box holds the program.
    for (Win32Window* window : FWindows)
        window->DropHint();
    {
        const OtherWindowsDisabled others(FThread, active);
        // Wine may take the box back to where or how large it was made.
        const KeptBoxLayout keptLayout;
        MessageBoxW(active, Wide(text), Wide(caption), type);
    }
    if (active && IsWindow(active) && GetActiveWindow() != active)
        SetActiveWindow(active);
}

platform::TextSize Win32Platform::MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    return FFonts.Measure(text, font);
}

platform::Pixels Win32Platform::ReadPicture(const platform::Text& name)
{
    return win32::ReadPicture(name);
}

void Win32Platform::SetApplicationIcon(const platform::Text& name)
{
    // The windows let go of the old icon before it goes.
    OwnedIcon icon = IconFrom(name, GetSystemMetrics(SM_CXICON));
    for (Win32Window* window : FWindows)
        window->SetBigIcon(icon.get());
    FApplicationIcon = std::move(icon);
}

platform::Text Win32Platform::ProgramName() const
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return TextOf(name);
}

void Win32Platform::Opened(Win32Window& window)
{
    FWindows.push_back(&window);
}

void Win32Platform::Closed(Win32Window& window)
{
    std::erase(FWindows, &window);
}

} // namespace vcl::win32

namespace vcl::platform {

std::unique_ptr<Platform> Start(int argc, char** argv)
{
    auto started = std::make_unique<win32::Win32Platform>();
    if (!started->Ready()) {
        std::fprintf(stderr, "%s: cannot register the window class\n", argc > 0 ? argv[0] : "program");
        return nullptr;
    }
    return started;
}

} // namespace vcl::platform
