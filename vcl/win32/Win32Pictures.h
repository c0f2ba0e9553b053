// The program's pictures for the Win32 backend: bitmap files among its
// resources, read as they lie, and icons at the size the system wants.
#pragma once

#include "Win32Handles.h"

namespace vcl::win32 {

// The bitmap file (an RCDATA resource) of that name, with its alpha; empty
// when there is none or it is not a 32-bit uncompressed bitmap.
platform::Pixels ReadPicture(const platform::Text& name);
// An icon of side by side pixels: the icon resource of that name where there
// is one (it holds its own sizes), else the picture of that name scaled to
// the side, each pixel the average of what it covers. Null when there is
// neither.
OwnedIcon IconFrom(const platform::Text& name, int side);

} // namespace vcl::win32
