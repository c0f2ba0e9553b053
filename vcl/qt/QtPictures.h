// The program's pictures for the Qt backend: bitmap files among the
// toolkit's resources, and icons made of them.
#pragma once

#include "vcl/Platform.h"

#include <QIcon>

namespace vcl::qt {

// The picture of that name, with its alpha; empty when there is none.
platform::Pixels ReadPicture(const platform::Text& name);
// The picture of that name as an icon; a null icon when there is none.
QIcon IconFrom(const platform::Text& name);

} // namespace vcl::qt
