// The program's pictures for the web backend: bitmap files built into the
// program's code (vcl/shared/EmbeddedPictures.h).
#pragma once

#include "vcl/Platform.h"

namespace vcl::web {

// The picture of that name, with its alpha; empty when there is none.
platform::Pixels ReadPicture(const platform::Text& name);

} // namespace vcl::web
