// Pictures from the table built into the program.
#include "NullPictures.h"

#include "vcl/shared/EmbeddedPictures.h"

namespace vcl::null {

platform::Pixels ReadPicture(const platform::Text& name)
{
    return platform::ReadEmbeddedPicture(name);
}

} // namespace vcl::null
