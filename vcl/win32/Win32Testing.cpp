// The Win32 backend's helpers for tests: real mouse input through SendInput
// at a window's client point, each event handled once the window system has
// handed it to the window, the window painted into a bitmap through its
// own painting, the tooltip and pointer it shows, and message boxes caught
// by a thread timer inside their own loop.
#include "vcl/PlatformTesting.h"

#include "Win32Dpi.h"
#include "Win32Handles.h"
#include "Win32Platform.h"
#include "Win32Window.h"

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vcl::platform::testing {
namespace {

win32::Win32Window& Native(Window& window)
{
    return dynamic_cast<win32::Win32Window&>(window);
}

void HandleWaiting()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Handles the thread's messages until done() holds or the time is up.
template <class Done>
bool HandleUntil(Done done, DWORD milliseconds)
{
    const ULONGLONG until = GetTickCount64() + milliseconds;
    for (;;) {
        HandleWaiting();
        if (done())
            return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= until)
            return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(until - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

// The input's own clock. Each new press comes more than the double-click
// time after the one before, so that only DoubleClick makes double-clicks.
DWORD InputTime = GetTickCount();

// How long the window system may take to hand an event of ours to the
// window, or a window to stop moving under the pointer, on a loaded machine.
constexpr DWORD InputBound = 10000;

// What an event of ours is called in a failure's message.
std::string EventName(DWORD flags, POINT screen)
{
    const char* what = (flags & MOUSEEVENTF_LEFTDOWN) ? "the left button's press"
                       : (flags & MOUSEEVENTF_LEFTUP) ? "the left button's release"
                                                      : "the pointer's move";
    return std::string(what) + " at (" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ") of the screen";
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

POINT PointerNow()
{
    POINT now{};
    GetCursorPos(&now);
    return now;
}

// Sees one event of ours go by as the window system hands it to a window of
// this thread, told apart from every other by the extra information it
// carries. The thread's mouse hook sees it whatever the window does with it,
// also when the window is disabled and the system drops it there.
class InputSeen {
public:
    InputSeen(ULONG_PTR mark, bool button, POINT at)
        : FMark(mark), FButton(button), FAt(at), FHook(SetWindowsHookExW(WH_MOUSE, Look, nullptr, GetCurrentThreadId()))
    {
        if (!FHook)
            throw std::runtime_error("cannot watch the thread's mouse input");
        Current = this;
    }
    // Input may be sent from inside the handling of other input (a box's
    // callback): the outer watch is taken up again after the inner one.
    ~InputSeen()
    {
        Current = FOuter;
        UnhookWindowsHookEx(FHook);
    }
    InputSeen(const InputSeen&) = delete;
    InputSeen& operator=(const InputSeen&) = delete;

    bool Seen() const { return FSeen; }

private:
    static LRESULT CALLBACK Look(int code, WPARAM message, LPARAM details)
    {
        // HC_ACTION: taken from the queue, not only looked at.
        if (code == HC_ACTION && Current) {
            const auto& mouse = *reinterpret_cast<const MOUSEHOOKSTRUCT*>(details);
            const bool move = message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE;
            // A button's event moves the pointer first where it is elsewhere:
            // its own message comes after that move's.
            if (mouse.dwExtraInfo == Current->FMark && move != Current->FButton)
                Current->FSeen = true;
            // Wine merges a move still waiting in the queue with the next one
            // to the same window, and keeps the next one's information: a
            // move the X driver makes to the same point as the window shows
            // under the pointer (a box just mapped there) takes our mark off.
            // Our move is then the move to its point; none waited there
            // before, as the pointer was elsewhere when it was sent.
            if (move && !Current->FButton && SamePoint(mouse.pt, Current->FAt))
                Current->FSeen = true;
        }
        return CallNextHookEx(nullptr, code, message, details);
    }

    inline static InputSeen* Current = nullptr;
    InputSeen* const FOuter = Current;
    const ULONG_PTR FMark;
    const bool FButton;
    const POINT FAt;
    const HHOOK FHook;
    bool FSeen = false;
};

// A mouse event at a point of the screen, as the mouse would make it, at
// the input's own time.
INPUT MouseInput(DWORD flags, POINT screen)
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 across the desktop; rounded
    // up, they land on the pixel meant.
    input.mi.dx = static_cast<LONG>((static_cast<long long>(screen.x - left) * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((static_cast<long long>(screen.y - top) * 65536 + height - 1) / height);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    input.mi.time = InputTime;
    return input;
}

// One mouse event at a point of the screen; it goes to the window under the
// pointer, ours, and it and what it brings are handled before this returns.
void Send(DWORD flags, POINT screen)
{
    static ULONG_PTR lastMark = 0x4B55'0000;
    INPUT input = MouseInput(flags, screen);
    input.mi.dwExtraInfo = ++lastMark;
    const InputSeen seen(input.mi.dwExtraInfo, (flags & (MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP)) != 0, screen);
    if (SendInput(1, &input, sizeof(input)) != 1)
        throw std::runtime_error("the system refused " + EventName(flags, screen));
    if (!HandleUntil([&seen] { return seen.Seen(); }, InputBound))
        throw std::runtime_error(EventName(flags, screen) + " did not reach a window of the test within "
                                 + std::to_string(InputBound / 1000) + " s");
}

POINT ScreenPoint(win32::Win32Window& window, int x, int y)
{
    const win32::Scale scale = window.Density();
    POINT at{scale.ToDevice(x), scale.ToDevice(y)};
    ClientToScreen(window.Handle(), &at);
    return at;
}

// Moves the pointer to a client point; from a neighbouring point when it is
// there already, so that the window sees it arrive. A window just shown may
// be moved while the pointer goes, as the window manager places it and Wine
// follows: then the pointer goes again to where the point is now.
void MoveTo(win32::Win32Window& window, int x, int y)
{
    const ULONGLONG until = GetTickCount64() + InputBound;
    for (POINT target = ScreenPoint(window, x, y);;) {
        if (SamePoint(PointerNow(), target))
            Send(0, ScreenPoint(window, x > 0 ? x - 1 : x + 1, y));
        Send(0, target);
        const POINT placed = ScreenPoint(window, x, y);
        if (SamePoint(placed, target))
            return;
        if (GetTickCount64() >= until)
            throw std::runtime_error("the window kept moving for " + std::to_string(InputBound / 1000)
                                     + " s while the pointer went to (" + std::to_string(x) + ", " + std::to_string(y)
                                     + ") of its client area");
        target = placed;
    }
}

// A button going down or up at a client point. The pointer goes there
// first where it is elsewhere, as a hand does: a window just shown may still
// be placed by the window manager, and a button sent at where the point was
// would be handed to the window at another of its points.
void Button(win32::Win32Window& window, int x, int y, DWORD flags)
{
    if (!SamePoint(PointerNow(), ScreenPoint(window, x, y)))
        MoveTo(window, x, y);
    Send(flags, ScreenPoint(window, x, y));
}

HICON SystemIcon(const wchar_t* name)
{
    return LoadIconW(nullptr, name);
}

} // namespace

std::unique_ptr<Platform> StartForTests(int&, char**)
{
    // A crashing test ends with its code instead of waiting on an error box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    // 96 to the inch, one device pixel per pixel, whatever the monitor.
    win32::MakeThreadUnaware();
    auto started = std::make_unique<win32::Win32Platform>();
    if (!started->Ready())
        return nullptr;
    return started;
}

std::optional<StartedWithoutDisplay> StartWithoutDisplay(int, char**)
{
    // Windows always has its desktop to show windows on.
    return std::nullopt;
}

std::chrono::milliseconds Clock()
{
    return std::chrono::milliseconds(GetTickCount64());
}

bool HasCloseButton()
{
    return true;
}

bool KeepsIcons()
{
    return true;
}

void QueueClick(Window& window, int x, int y)
{
    // The press takes the pointer there: nothing is handled before it.
    const POINT at = ScreenPoint(Native(window), x, y);
    InputTime += GetDoubleClickTime() + 1;
    INPUT inputs[2] = {MouseInput(MOUSEEVENTF_LEFTDOWN, at), MouseInput(MOUSEEVENTF_LEFTUP, at)};
    // Both go into the thread's queue together, and wait there.
    SendInput(2, inputs, sizeof(INPUT));
    const ULONGLONG until = GetTickCount64() + 5000;
    while (HIWORD(GetQueueStatus(QS_MOUSEBUTTON)) == 0) {
        const ULONGLONG now = GetTickCount64();
        if (now >= until)
            throw std::runtime_error("the click did not reach the thread's queue within 5 s");
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(until - now), QS_MOUSEBUTTON, MWMO_INPUTAVAILABLE);
    }
}

void Press(Window& window, int x, int y)
{
    InputTime += GetDoubleClickTime() + 1;
    Button(Native(window), x, y, MOUSEEVENTF_LEFTDOWN);
}

void Release(Window& window, int x, int y)
{
    Button(Native(window), x, y, MOUSEEVENTF_LEFTUP);
}

void DoubleClick(Window& window, int x, int y)
{
    win32::Win32Window& native = Native(window);
    InputTime += GetDoubleClickTime() + 1;
    Button(native, x, y, MOUSEEVENTF_LEFTDOWN);
    Button(native, x, y, MOUSEEVENTF_LEFTUP);
    // Within the double-click time: the system makes it WM_LBUTTONDBLCLK.
    InputTime += 1;
    Button(native, x, y, MOUSEEVENTF_LEFTDOWN);
    Button(native, x, y, MOUSEEVENTF_LEFTUP);
}

void RequestClose(Window& window)
{
    // What the close button of the frame sends.
    SendMessageW(Native(window).Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void MoveToScreenOfRatio(Window& window, double ratio)
{
    // What Windows sends a window aware of each monitor's density as it
    // crosses onto one of another, with where it suggests the window goes:
    // here the desktop's top left, where the window has room at every ratio
    // the tests take it to. Wine shows every monitor at the system's
    // density and never sends it.
    const HWND handle = Native(window).Handle();
    const auto dpi = static_cast<WORD>(std::lround(ratio * win32::LayerDpi));
    RECT suggested{};
    GetWindowRect(handle, &suggested);
    OffsetRect(&suggested, -suggested.left, -suggested.top);
    SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    HandleWaiting();
    if (window.PixelRatio() != dpi / static_cast<double>(win32::LayerDpi))
        throw std::runtime_error("the window did not take the ratio " + std::to_string(ratio)
                                 + " of the screen it was moved to");
}

Pixels Grab(Window& window, const Area& area)
{
    win32::Win32Window& native = Native(window);
    RECT client;
    GetClientRect(native.Handle(), &client);
    RECT wanted = native.Density().ToDevice(area);
    IntersectRect(&wanted, &wanted, &client);
    const int width = client.right, height = client.bottom;
    if (IsRectEmpty(&wanted) || width <= 0 || height <= 0)
        return {};
    BITMAPINFO info = win32::TopDown32(width, height);
    void* bits = nullptr;
    const win32::OwnedBitmap picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const win32::OwnedDc dc(CreateCompatibleDC(nullptr));
    {
        const win32::Selection selected(dc.get(), picture.get());
        // The window paints itself into the bitmap as it paints the screen.
        SendMessageW(native.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_ERASEBKGND);
        GdiFlush();
    }
    Pixels pixels{wanted.right - wanted.left, wanted.bottom - wanted.top, {}};
    const auto* rows = static_cast<const std::uint32_t*>(bits);
    for (int y = wanted.top; y < wanted.bottom; ++y)
        for (int x = wanted.left; x < wanted.right; ++x)
            pixels.argb.push_back(rows[static_cast<std::size_t>(y) * width + x] | 0xFF000000u);
    return pixels;
}

Text HintShown(Window& window, int x, int y)
{
    MoveTo(Native(window), x, y);
    return HintComing(window);
}

Text HintComing(Window& window)
{
    const HWND tooltip = Native(window).Tooltip();
    if (!tooltip)
        return {};
    // The tooltip shows after the pointer has rested for its delay.
    const auto delay = static_cast<DWORD>(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0));
    if (!HandleUntil([tooltip] { return IsWindowVisible(tooltip) != FALSE; }, delay + 1000))
        return {};
    wchar_t text[256]{};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.lpszText = text;
    const bool current = SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    SendMessageW(tooltip, TTM_POP, 0, 0);
    return current ? win32::TextOf(text, wcsnlen(text, std::size(text))) : Text();
}

Pointer PointerShown(Window& window, int x, int y)
{
    MoveTo(Native(window), x, y);
    return GetCursor() == LoadCursorW(nullptr, IDC_HAND) ? Pointer::Hand : Pointer::Arrow;
}

namespace {

struct Watcher {
    std::function<void(const Box&)> opened;
    UINT_PTR timer = 0;
    // The boxes handed over already; a box stays open while its callback
    // runs, and the timer may come again meanwhile.
    std::vector<HWND> answered;
};

Watcher* Watching = nullptr;

struct Found {
    HWND box = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM found)
{
    wchar_t name[16]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    // The dialog class message boxes are made of.
    if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window)
        || std::ranges::find(Watching->answered, window) != Watching->answered.end())
        return TRUE;
    reinterpret_cast<Found*>(found)->box = window;
    return FALSE;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK ReadPart(HWND child, LPARAM seen)
{
    Box& box = *reinterpret_cast<Box*>(seen);
    wchar_t name[16]{};
    GetClassNameW(child, name, static_cast<int>(std::size(name)));
    if (_wcsicmp(name, L"Button") == 0) {
        // The system's box may keep buttons it does not use, hidden.
        if (!IsWindowVisible(child))
            return TRUE;
        std::wstring label = WindowText(child);
        std::erase(label, L'&');
        box.buttons.push_back(win32::TextOf(label));
        return TRUE;
    }
    if (_wcsicmp(name, L"Static") != 0)
        return TRUE;
    if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        if (icon == SystemIcon(IDI_HAND))
            box.icon = BoxIcon::Stop;
        else if (icon == SystemIcon(IDI_QUESTION))
            box.icon = BoxIcon::Question;
        else if (icon == SystemIcon(IDI_ASTERISK))
            box.icon = BoxIcon::Information;
    } else if (const std::wstring text = WindowText(child); !text.empty()) {
        box.text = win32::TextOf(text);
    }
    return TRUE;
}

struct Others {
    HWND box;
    bool allDisabled = true;
};

BOOL CALLBACK CheckDisabled(HWND window, LPARAM others)
{
    auto& check = *reinterpret_cast<Others*>(others);
    if (window != check.box && IsWindowVisible(window) && IsWindowEnabled(window))
        check.allDisabled = false;
    return TRUE;
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD)
{
    if (!Watching)
        return;
    std::erase_if(Watching->answered, [](HWND box) { return !IsWindow(box); });
    Found found;
    EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&found));
    if (!found.box)
        return;
    const HWND box = found.box;
    Watching->answered.push_back(box);
    Box seen;
    seen.caption = win32::TextOf(WindowText(box));
    EnumChildWindows(box, ReadPart, reinterpret_cast<LPARAM>(&seen));
    Others others{box};
    EnumThreadWindows(GetCurrentThreadId(), CheckDisabled, reinterpret_cast<LPARAM>(&others));
    seen.modal = others.allDisabled;
    if (Watching->opened)
        Watching->opened(seen);
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

} // namespace

struct BoxWatch::State {
    Watcher watcher;
};

BoxWatch::BoxWatch(std::function<void(const Box&)> opened) : FState(std::make_unique<State>())
{
    FState->watcher.opened = std::move(opened);
    Watching = &FState->watcher;
    // A thread timer: the box's own loop dispatches it.
    FState->watcher.timer = SetTimer(nullptr, 0, 5, Poll);
}

BoxWatch::~BoxWatch()
{
    KillTimer(nullptr, FState->watcher.timer);
    if (Watching == &FState->watcher)
        Watching = nullptr;
}

} // namespace vcl::platform::testing
