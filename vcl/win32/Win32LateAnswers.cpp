// Late answers of the window manager under Wine, put right: a window's size
// taken back, a box's layout kept, each act counted and told.
#include "Win32LateAnswers.h"

#include <cstdio>
#include <cwchar>
#include <iterator>

namespace vcl::win32 {
namespace {

// The message a keeper posts itself to act once Wine's handling of the
// change it saw is over: acting inside it, Wine would undo it.
constexpr UINT PutRight = WM_APP + 1;
// A window manager that insists on its own place or size has it after that.
constexpr int MostRestores = 3;

int PutRightCount = 0;

void Acted(const char* what)
{
    ++PutRightCount;
    char told[160];
    std::snprintf(told, sizeof told, "kubro: late answer of the window manager put right: %s\n", what);
    OutputDebugStringA(told);
}

// The innermost box keeper of this thread: a box may open while another is open.
thread_local KeptBoxLayout* Innermost = nullptr;

constexpr wchar_t KeeperProperty[] = L"KubroKeptBoxLayout";

bool IsDialog(HWND window)
{
    wchar_t name[8]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wcscmp(name, L"#32770") == 0;
}

RECT RectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

SIZE SizeOf(const RECT& r)
{
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace

bool UnderWine()
{
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

int LateAnswersPutRight()
{
    return PutRightCount;
}

KeptWindowSize::KeptWindowSize(std::function<SIZE()> frameSize) : FFrameSize(std::move(frameSize)) {}

bool KeptWindowSize::Handle(HWND window, UINT message, WPARAM wParam)
{
    if (!UnderWine())
        return false;
    if (message == WM_SIZE) {
        const SIZE now = SizeOf(RectOf(window)), wanted = FFrameSize();
        // Nobody resizes a window of fixed size but Wine, when it takes a
        // late answer to an early size for its own.
        if (wParam != SIZE_MINIMIZED && (now.cx != wanted.cx || now.cy != wanted.cy) && FRestores < MostRestores)
            PostMessageW(window, PutRight, 0, 0);
        return false;
    }
    if (message != PutRight)
        return false;
    const SIZE now = SizeOf(RectOf(window)), wanted = FFrameSize();
    if (now.cx != wanted.cx || now.cy != wanted.cy) {
        ++FRestores;
        SetWindowPos(window, nullptr, 0, 0, wanted.cx, wanted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Acted("a window's size taken back");
    }
    return true;
}

KeptBoxLayout::KeptBoxLayout() : FOuter(Innermost)
{
    if (UnderWine())
        FHook = SetWindowsHookExW(WH_CBT, Watch, nullptr, GetCurrentThreadId());
    Innermost = this;
}

KeptBoxLayout::~KeptBoxLayout()
{
    if (FHook)
        UnhookWindowsHookEx(FHook);
    Innermost = FOuter;
}

LRESULT CALLBACK KeptBoxLayout::Watch(int code, WPARAM wParam, LPARAM lParam)
{
    KeptBoxLayout* keeper = Innermost;
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_CREATEWND && keeper && keeper->FHook && !keeper->FBox && IsDialog(window)) {
        keeper->FBox = window;
        SetPropW(window, KeeperProperty, keeper);
        keeper->FBoxProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxProcedure)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK KeptBoxLayout::BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& keeper = *static_cast<KeptBoxLayout*>(GetPropW(box, KeeperProperty));
    const WNDPROC original = keeper.FBoxProcedure;
    switch (message) {
    case WM_INITDIALOG: {
        // The dialog lays the box out as it starts.
        keeper.FCreated = RectOf(box);
        const LRESULT result = CallWindowProcW(original, box, message, wParam, lParam);
        keeper.FLaidOut = RectOf(box);
        keeper.FLaidOutKnown = true;
        return result;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto& to = *reinterpret_cast<const WINDOWPOS*>(lParam);
        const RECT& created = keeper.FCreated;
        const RECT& laidOut = keeper.FLaidOut;
        const SIZE laidOutSize = SizeOf(laidOut);
        const bool placedAsCreated = !(to.flags & SWP_NOMOVE) && to.x == created.left && to.y == created.top
                                     && (laidOut.left != created.left || laidOut.top != created.top);
        const bool resized = !(to.flags & SWP_NOSIZE) && (to.cx != laidOutSize.cx || to.cy != laidOutSize.cy);
        if (keeper.FLaidOutKnown && (placedAsCreated || resized) && keeper.FRestores < MostRestores)
            PostMessageW(box, PutRight, 0, 0);
        break;
    }
    case PutRight:
        if (const RECT now = RectOf(box); !EqualRect(&keeper.FLaidOut, &now)) {
            const RECT& laidOut = keeper.FLaidOut;
            ++keeper.FRestores;
            // Place and size together: a size alone put back would be sent
            // with the stale place, and the box would keep that.
            SetWindowPos(box, nullptr, laidOut.left, laidOut.top, laidOut.right - laidOut.left,
                         laidOut.bottom - laidOut.top, SWP_NOZORDER | SWP_NOACTIVATE);
            Acted("a message box's layout kept");
        }
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(box, KeeperProperty);
        break;
    }
    return CallWindowProcW(original, box, message, wParam, lParam);
}

} // namespace vcl::win32
