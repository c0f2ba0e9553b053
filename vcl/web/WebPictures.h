// The program's pictures for the web backend: bitmap files built into the
// program (the build makes the table from the drawn pictures, see
// resources/), read with the backends' shared reader.
#pragma once

#include "vcl/Platform.h"

#include <cstddef>
#include <span>

namespace vcl::web {

struct Resource {
    const char16_t* name;
    const unsigned char* bytes;
    std::size_t size;
};

// The table the build makes.
std::span<const Resource> Resources();

// The picture of that name, with its alpha; empty when there is none.
platform::Pixels ReadPicture(const platform::Text& name);

} // namespace vcl::web
