// The program's pictures for the null backend: the bitmap files built into
// its code (vcl/shared/EmbeddedPictures.h).
#pragma once

#include "vcl/Platform.h"

namespace vcl::null {

// The picture of that name, with its alpha; empty when there is none.
platform::Pixels ReadPicture(const platform::Text& name);

} // namespace vcl::null
