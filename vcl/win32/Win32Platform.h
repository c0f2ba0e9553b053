// The Win32 backend: the window class, the thread's message loop, message
// boxes, text metrics, and the pictures and icons among the program's
// resources.
#pragma once

#include "Win32Fonts.h"
#include "Win32Handles.h"

#include <memory>
#include <vector>

namespace vcl::win32 {

class Win32Window;

// Our window class, registered for as long as this lives.
class WindowClassRegistration {
public:
    WindowClassRegistration();
    ~WindowClassRegistration();
    WindowClassRegistration(const WindowClassRegistration&) = delete;
    WindowClassRegistration& operator=(const WindowClassRegistration&) = delete;
    bool Registered() const { return FAtom != 0; }

private:
    ATOM FAtom;
};

class Win32Platform : public platform::Platform {
public:
    Win32Platform();
    ~Win32Platform() override;

    std::unique_ptr<platform::Window> OpenWindow(const platform::WindowStyle& style,
                                                 platform::WindowListener& listener) override;
    void HandleNextMessage() override;
    void HandleWaitingMessages() override;
    void WakeUp() override;
    void Pause(unsigned milliseconds) override;
    void ShowBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon) override;
    platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font) override;
    platform::Pixels ReadPicture(const platform::Text& name) override;
    void SetApplicationIcon(const platform::Text& name) override;
    platform::Text ProgramName() const override;

    // Whether the platform could start: without our window class, nothing
    // can be shown.
    bool Ready() const { return FClass.Registered(); }

    static constexpr const wchar_t* WindowClass = L"VclWindow";
    // The common controls, for the hints' tooltips; false when they cannot
    // be had.
    bool LoadCommonControls();
    Win32Fonts& TheFonts() { return FFonts; }
    HICON ApplicationIcon() const { return FApplicationIcon.get(); }
    // The windows open now, as they open and close.
    void Opened(Win32Window& window);
    void Closed(Win32Window& window);
    const std::vector<Win32Window*>& Windows() const { return FWindows; }

private:
    WindowClassRegistration FClass;
    const DWORD FThread;
    // Text is measured at the system's density and given in the layer's
    // pixels.
    OwnedDc FMeasuring;
    Win32Fonts FFonts;
    OwnedIcon FApplicationIcon;
    std::vector<Win32Window*> FWindows;
    HMODULE FCommonControls = nullptr;
};

} // namespace vcl::win32
