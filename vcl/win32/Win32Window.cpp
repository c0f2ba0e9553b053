// The Win32 backend's top-level window: its frame, size and place, painting
// through a back buffer, the left button with the mouse captured, the
// pointer's shape, hints in a common-controls tooltip and close requests.
#include "Win32Window.h"

#include "Win32Painter.h"
#include "Win32Pictures.h"
#include "Win32Platform.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace vcl::win32 {
namespace {

int XOf(LPARAM lParam)
{
    return static_cast<short>(LOWORD(lParam));
}

int YOf(LPARAM lParam)
{
    return static_cast<short>(HIWORD(lParam));
}

DWORD StyleOf(const platform::WindowStyle& style)
{
    DWORD bits = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    if (style.resizable)
        bits |= WS_THICKFRAME;
    if (style.minimizeBox)
        bits |= WS_MINIMIZEBOX;
    if (style.maximizeBox && style.resizable)
        bits |= WS_MAXIMIZEBOX;
    return bits;
}

// The one tool of a window's tooltip: the area whose hint it shows.
TTTOOLINFOW ToolOf(HWND window)
{
    TTTOOLINFOW tool{};
    // The size every version of the common controls knows.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window;
    tool.uId = 1;
    return tool;
}

// Device rows painted off the screen at a time.
constexpr int BandHeight = 64;

bool SameArea(const platform::Area& a, const platform::Area& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

Win32Window::Win32Window(Win32Platform& platform, const platform::WindowStyle& style,
                         platform::WindowListener& listener)
    : FPlatform(platform), FListener(listener), FStyle(StyleOf(style)), FExStyle(0), FClientWidth(style.clientWidth),
      FClientHeight(style.clientHeight), FCentred(style.centred), FLeft(style.left), FTop(style.top),
      FBackground(CreateSolidBrush(style.background))
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Made where and as large as it will stand. Under Wine a change made
    // before the window shows reaches the window manager as a request, and
    // when it answers late, the answer to an early one can come once the
    // window shows and take it back there, for a moment or for good.
    const RECT first = Placement(SystemDpi(), MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
    FWindow.reset(CreateWindowExW(FExStyle, Win32Platform::WindowClass, Wide(style.caption), FStyle, first.left,
                                  first.top, first.right - first.left, first.bottom - first.top, nullptr, nullptr,
                                  instance, this));
    if (!FWindow)
        throw std::runtime_error("cannot create a window");
    // The window's own density may differ from the system's.
    Place();
    if (!(FStyle & WS_THICKFRAME))
        FKeptSize.emplace([this] {
            const RECT frame = Frame(FScale.dpi);
            return SIZE{frame.right - frame.left, frame.bottom - frame.top};
        });

    if (!style.icon.empty()) {
        FSmallIcon = IconFrom(style.icon, GetSystemMetrics(SM_CXSMICON));
        SendMessageW(FWindow.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FSmallIcon.get()));
    }
    SetBigIcon(FPlatform.ApplicationIcon());
    FPlatform.Opened(*this);
}

Win32Window::~Win32Window()
{
    FPlatform.Closed(*this);
    FGoing = true;
}

RECT Win32Window::Frame(int dpi) const
{
    const Scale scale{dpi};
    return FrameAround({0, 0, scale.ToDevice(FClientWidth), scale.ToDevice(FClientHeight)}, FStyle, FExStyle, dpi);
}

RECT Win32Window::Placement(int dpi, HMONITOR monitor) const
{
    const RECT frame = Frame(dpi);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int x = FLeft, y = FTop;
    if (FCentred) {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        GetMonitorInfoW(monitor, &info);
        const RECT& whole = info.rcMonitor;
        x = whole.left + (whole.right - whole.left - width) / 2;
        y = whole.top + (whole.bottom - whole.top - height) / 2;
    }
    return {x, y, x + width, y + height};
}

void Win32Window::Place()
{
    const HWND window = FWindow.get();
    FScale.dpi = WindowDpi(window);
    const RECT placed = Placement(FScale.dpi, MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY));
    RECT now{};
    GetWindowRect(window, &now);
    if (!EqualRect(&placed, &now))
        SetWindowPos(window, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::Show()
{
    ShowWindow(FWindow.get(), SW_SHOW);
}

void Win32Window::Hide()
{
    ShowWindow(FWindow.get(), SW_HIDE);
}

bool Win32Window::Visible() const
{
    return IsWindowVisible(FWindow.get()) != FALSE;
}

int Win32Window::ClientWidth() const
{
    return FClientWidth;
}

int Win32Window::ClientHeight() const
{
    return FClientHeight;
}

void Win32Window::Invalidate(const platform::Area& area)
{
    // A hidden window is painted whole when it is shown; until then each
    // call would only be a trip to the window server (under Wine, a hundred
    // cells being built make hundreds of them).
    if (area.Empty() || !IsWindowVisible(FWindow.get()))
        return;
    const RECT dirty = FScale.ToDevice(area);
    InvalidateRect(FWindow.get(), &dirty, FALSE);
}

double Win32Window::PixelRatio() const
{
    return FScale.Ratio();
}

void Win32Window::SetBigIcon(HICON icon)
{
    if (icon)
        SendMessageW(FWindow.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

void Win32Window::DropHint()
{
    // Its timers go with it: a hint the pointer asked for just before cannot
    // come up later.
    FTooltip.reset();
    FHint.clear();
    FHintArea = {};
}

void Win32Window::Paint(HWND window)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const RECT& dirty = paint.rcPaint;
    const int width = dirty.right - dirty.left, height = dirty.bottom - dirty.top;
    if (width > 0 && height > 0) {
        // Drawn off the screen a band at a time, each band shown at once:
        // no pixel ever shows a half-drawn state, and the buffer takes a
        // band's memory rather than the whole window's.
        const int band = std::min(height, BandHeight);
        const OwnedDc buffer(CreateCompatibleDC(dc));
        const OwnedBitmap pixels(CreateCompatibleBitmap(dc, width, band));
        const Selection selected(buffer.get(), pixels.get());
        for (int top = dirty.top; top < dirty.bottom; top += band) {
            const RECT part{dirty.left, top, dirty.right, std::min(top + band, static_cast<int>(dirty.bottom))};
            SetViewportOrgEx(buffer.get(), -part.left, -part.top, nullptr);
            PaintInto(buffer.get(), part);
            SetViewportOrgEx(buffer.get(), 0, 0, nullptr);
            BitBlt(dc, part.left, part.top, width, part.bottom - part.top, buffer.get(), 0, 0, SRCCOPY);
        }
    }
    EndPaint(window, &paint);
}

void Win32Window::PaintInto(HDC dc, const RECT& dirty)
{
    FillRect(dc, &dirty, FBackground.get());
    Win32Painter painter(dc, dirty, FScale, FPlatform.TheFonts());
    // Every layer pixel that a dirty device pixel shows.
    const platform::Area area{FScale.ToLayer(dirty.left), FScale.ToLayer(dirty.top),
                              FScale.ToLayer(dirty.right - 1) + 1, FScale.ToLayer(dirty.bottom - 1) + 1};
    FListener.Paint(painter, area);
}

bool Win32Window::MakeTooltip(HWND window)
{
    if (FTooltip)
        return true;
    if (!FPlatform.LoadCommonControls())
        return false;
    FTooltip.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    TTTOOLINFOW tool = ToolOf(window);
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(FTooltip.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return FTooltip != nullptr;
}

void Win32Window::FollowPointer(HWND window, int x, int y)
{
    platform::Area area;
    platform::Text hint = FListener.HintAt(FScale.ToLayer(x), FScale.ToLayer(y), area);
    if (hint.empty())
        area = {};
    if (hint == FHint && SameArea(area, FHintArea))
        return;
    // The tooltip is made when the pointer first comes to a hint.
    if (!FTooltip && (hint.empty() || !MakeTooltip(window)))
        return;
    FHint = std::move(hint);
    FHintArea = area;
    TTTOOLINFOW tool = ToolOf(window);
    tool.rect = FScale.ToDevice(area);
    SendMessageW(FTooltip.get(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = const_cast<wchar_t*>(Wide(FHint));
    SendMessageW(FTooltip.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Window::Relay(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!FTooltip)
        return;
    MSG relayed{window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {XOf(lParam), YOf(lParam)}};
    SendMessageW(FTooltip.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

LRESULT CALLBACK Win32Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (!self || self->FGoing)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->Respond(window, message, wParam, lParam);
}

LRESULT Win32Window::Respond(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (FKeptSize && FKeptSize->Handle(window, message, wParam))
        return 0;
    switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_PRINTCLIENT: {
        RECT client;
        GetClientRect(window, &client);
        PaintInto(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    case WM_ERASEBKGND:
        // The background is painted with the rest, off the screen.
        return 1;
    case WM_MOUSEMOVE:
        FollowPointer(window, XOf(lParam), YOf(lParam));
        Relay(window, message, wParam, lParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Relay(window, message, wParam, lParam);
        // The release comes here even when the pointer has left the window.
        SetCapture(window);
        if (message == WM_LBUTTONDOWN)
            FListener.Pressed(FScale.ToLayer(XOf(lParam)), FScale.ToLayer(YOf(lParam)));
        else
            FListener.DoubleClicked(FScale.ToLayer(XOf(lParam)), FScale.ToLayer(YOf(lParam)));
        return 0;
    case WM_LBUTTONUP:
        Relay(window, message, wParam, lParam);
        if (GetCapture() == window)
            ReleaseCapture();
        FListener.Released(FScale.ToLayer(XOf(lParam)), FScale.ToLayer(YOf(lParam)));
        return 0;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT) {
            POINT at;
            GetCursorPos(&at);
            ScreenToClient(window, &at);
            const bool hand =
                FListener.PointerAt(FScale.ToLayer(at.x), FScale.ToLayer(at.y)) == platform::Pointer::Hand;
            SetCursor(LoadCursorW(nullptr, hand ? IDC_HAND : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_CLOSE:
        // The window stays as it is; it goes when its owner destroys it.
        FListener.CloseRequested();
        return 0;
    case WM_SIZE:
        // A window of fixed size keeps its client area whatever it is given.
        if (FWindow && wParam != SIZE_MINIMIZED && (FStyle & WS_THICKFRAME)) {
            FClientWidth = FScale.ToLayer(LOWORD(lParam));
            FClientHeight = FScale.ToLayer(HIWORD(lParam));
        }
        return 0;
    case WM_DPICHANGED: {
        // Moved to a monitor of another density: the same client area in
        // the layer's pixels, where the system suggests.
        FScale.dpi = HIWORD(wParam);
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        const RECT frame = Frame(FScale.dpi);
        SetWindowPos(window, nullptr, suggested.left, suggested.top, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        FHint.clear();
        FHintArea = {};
        FListener.RatioChanged();
        // Everything is drawn anew at the new density.
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace vcl::win32
