// Keeps a message box where and as large as its dialog laid it out.
#include "Win32BoxLayout.h"

#include <cwchar>
#include <iterator>

namespace vcl::win32 {
namespace {

// The innermost keeper of this thread: a box may open while another is open.
thread_local KeptBoxLayout* Innermost = nullptr;

// Ties the box's handle to its keeper, since a window procedure is given only the handle.
constexpr wchar_t KeeperProperty[] = L"KubroKeptBoxLayout";
constexpr UINT RestoreLayout = WM_APP + 1;
// A window manager that insists on the place or size of creation has it
// after that.
constexpr int MostRestores = 3;

// The buffer holds the six characters of the dialog class and its terminator with one to spare, so
// a longer name cut to seven characters cannot match.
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

bool SamePlace(int x, int y, const RECT& b)
{
    return x == b.left && y == b.top;
}

bool SameSize(int cx, int cy, const RECT& b)
{
    return cx == b.right - b.left && cy == b.bottom - b.top;
}

} // namespace

// Keepers nest as a stack: each remembers the one before it, so they must go in reverse order on
// the thread that made them.
KeptBoxLayout::KeptBoxLayout() : FOuter(Innermost)
{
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
    // FBox is set once and not cleared, so a keeper takes only the first dialog created while it
    // is innermost.
    if (code == HCBT_CREATEWND && keeper && !keeper->FBox && IsDialog(window)) {
        keeper->FBox = window;
        // Set before the procedure is replaced, because BoxProcedure dereferences this property on
        // every message.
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
        // Position changes made during this call are ignored, as FLaidOutKnown is still false.
        const LRESULT result = CallWindowProcW(original, box, message, wParam, lParam);
        keeper.FLaidOut = RectOf(box);
        keeper.FLaidOutKnown = true;
        return result;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto& to = *reinterpret_cast<const WINDOWPOS*>(lParam);
        const RECT& created = keeper.FCreated;
        const RECT& laidOut = keeper.FLaidOut;
        // Created at 0,0 and laid out at 400,300, a move to 0,0 counts as stale but one to 50,60
        // does not. Where both places are equal nothing counts, so the restoring move does not set
        // off another.
        const bool placedAsCreated = !(to.flags & SWP_NOMOVE) && SamePlace(to.x, to.y, created)
                                     && !SamePlace(laidOut.left, laidOut.top, created);
        const bool sizedAsCreated = !(to.flags & SWP_NOSIZE) && SameSize(to.cx, to.cy, created)
                                    && !SameSize(laidOut.right - laidOut.left, laidOut.bottom - laidOut.top, created);
        // Put back later: this comes inside Wine's handling of the change.
        if (keeper.FLaidOutKnown && (placedAsCreated || sizedAsCreated) && keeper.FRestores < MostRestores)
            PostMessageW(box, RestoreLayout, 0, 0);
        break;
    }
    case RestoreLayout:
        // Several changes may each have posted this message; those that find the box already in
        // place use up no restore.
        if (const RECT now = RectOf(box); !EqualRect(&keeper.FLaidOut, &now)) {
            const RECT& laidOut = keeper.FLaidOut;
            ++keeper.FRestores;
            SetWindowPos(box, nullptr, laidOut.left, laidOut.top, laidOut.right - laidOut.left,
                         laidOut.bottom - laidOut.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    // The box's last message: the procedure and property are undone here, and the local copy still
    // passes the message on.
    case WM_NCDESTROY:
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(box, KeeperProperty);
        break;
    }
    return CallWindowProcW(original, box, message, wParam, lParam);
}

} // namespace vcl::win32
