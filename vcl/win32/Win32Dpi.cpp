// Densities of the system and of windows, with the Windows 10 functions
// looked up when the program runs so that it still starts on older systems.
#include "Win32Dpi.h"

namespace vcl::win32 {
namespace {

template <class Function>
Function* UserFunction(const char* name)
{
    // Through the generic function type, which converts to any other.
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

} // namespace

int SystemDpi()
{
    static auto* const forSystem = UserFunction<UINT WINAPI()>("GetDpiForSystem");
    if (forSystem)
        return static_cast<int>(forSystem());
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : LayerDpi;
}

int WindowDpi(HWND window)
{
    static auto* const forWindow = UserFunction<UINT WINAPI(HWND)>("GetDpiForWindow");
    if (forWindow)
        if (const UINT dpi = forWindow(window))
            return static_cast<int>(dpi);
    return SystemDpi();
}

RECT FrameAround(const RECT& client, DWORD style, DWORD exStyle, int dpi)
{
    static auto* const forDpi = UserFunction<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT frame = client;
    if (forDpi)
        forDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return frame;
}

void MakeThreadUnaware()
{
    static auto* const setContext =
        UserFunction<DPI_AWARENESS_CONTEXT WINAPI(DPI_AWARENESS_CONTEXT)>("SetThreadDpiAwarenessContext");
    if (setContext)
        setContext(DPI_AWARENESS_CONTEXT_UNAWARE);
}

} // namespace vcl::win32
