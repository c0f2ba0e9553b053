// Keeps a message box where and as large as its dialog laid it out.
#pragma once

#include "Win32Api.h"

namespace vcl::win32 {

// While one lives, the next message box this thread opens goes back to where
// and how large it was laid out whenever it is given the place or the size
// it was created with. Wine places and sizes a box after creating it, before
// showing it; when the window manager applies those changes late, Wine can
// take the first, stale, for the manager's answer once the box shows. The box
// then stands where its dialog was created, or keeps that dialog's size: a
// large empty box with its text in a corner, off the middle of the screen.
class KeptBoxLayout {
public:
    KeptBoxLayout();
    ~KeptBoxLayout();
    KeptBoxLayout(const KeptBoxLayout&) = delete;
    KeptBoxLayout& operator=(const KeptBoxLayout&) = delete;

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

    HHOOK FHook = nullptr;
    KeptBoxLayout* FOuter;
    HWND FBox = nullptr;
    WNDPROC FBoxProcedure = nullptr;
    RECT FCreated{};
    RECT FLaidOut{};
    bool FLaidOutKnown = false;
    int FRestores = 0;
};

} // namespace vcl::win32
