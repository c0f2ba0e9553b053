// The program's pictures for the Win32 backend: PNG files among its
// resources decoded with the Windows Imaging Component, and icons made of
// them at the size the system wants.
#pragma once

#include "Win32Handles.h"

#include <wincodec.h>

namespace vcl::win32 {

class Pictures {
public:
    // Needs COM started on this thread.
    Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    // The PNG resource (RCDATA) of that name, with its alpha; empty when
    // there is none or it cannot be read.
    platform::Pixels Read(const platform::Text& name);
    // An icon of side by side pixels: the icon resource of that name where
    // there is one (it holds its own sizes), else the picture of that name,
    // scaled smoothly. Null when there is neither.
    OwnedIcon Icon(const platform::Text& name, int side);

private:
    ComRef<IWICBitmapSource> Decode(const platform::Text& name);

    ComRef<IWICImagingFactory> FFactory;
};

} // namespace vcl::win32
