// The program's pictures, built into it as bitmap files: the build makes the
// table from the drawn pictures (see resources/).
#pragma once

#include <cstddef>
#include <span>

namespace vcl::web {

struct Resource {
    const char16_t* name;
    const unsigned char* bytes;
    std::size_t size;
};

std::span<const Resource> Resources();

} // namespace vcl::web
