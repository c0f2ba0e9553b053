// The program's pictures built into its code, for the platforms that keep a
// program's resources no other way: the bitmap files by name, in a table
// the build makes (EmbedPictures.cmake).
#pragma once

#include "vcl/Platform.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace vcl::platform {

struct EmbeddedPicture {
    std::u16string_view name;
    const unsigned char* bytes;
    std::size_t size;
};

// The table the build makes.
std::span<const EmbeddedPicture> EmbeddedPictures();

// The picture of that name, with its alpha; empty when there is none.
Pixels ReadEmbeddedPicture(const Text& name);

} // namespace vcl::platform
