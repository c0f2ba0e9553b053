// Owners of what the Win32 backend takes from the system: GDI objects, icons,
// device contexts, windows and selections into a device context, each given
// back when its owner goes.
#pragma once

#include "Win32Convert.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace vcl::win32 {

struct GdiObjectRelease {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
struct IconRelease {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct DcRelease {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct WindowRelease {
    void operator()(HWND window) const { DestroyWindow(window); }
};

template <class Handle, class Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release>;

using OwnedFont = Owned<HFONT, GdiObjectRelease>;
using OwnedBitmap = Owned<HBITMAP, GdiObjectRelease>;
using OwnedBrush = Owned<HBRUSH, GdiObjectRelease>;
using OwnedRegion = Owned<HRGN, GdiObjectRelease>;
using OwnedIcon = Owned<HICON, IconRelease>;
// A memory device context (CreateCompatibleDC).
using OwnedDc = Owned<HDC, DcRelease>;
using OwnedWindow = Owned<HWND, WindowRelease>;

// An object selected into a device context for as long as this lives.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : FDc(dc), FPrevious(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(FDc, FPrevious); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC FDc;
    HGDIOBJ FPrevious;
};

} // namespace vcl::win32
