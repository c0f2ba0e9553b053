// The program's pictures as the backends embed them: 32-bit uncompressed
// bitmap files, read without any system's help.
#pragma once

#include "vcl/Platform.h"

#include <cstddef>

namespace vcl::platform {

// The picture a bitmap file's bytes hold, with its alpha; empty unless it is
// a whole 32-bit uncompressed bitmap.
Pixels ReadBitmapFile(const unsigned char* bytes, std::size_t size);

} // namespace vcl::platform
