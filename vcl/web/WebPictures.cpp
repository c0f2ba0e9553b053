// Pictures from the table built into the program.
#include "WebPictures.h"

#include "vcl/shared/BitmapFile.h"

namespace vcl::web {

platform::Pixels ReadPicture(const platform::Text& name)
{
    for (const Resource& resource : Resources())
        if (name == resource.name)
            return platform::ReadBitmapFile(resource.bytes, resource.size);
    return {};
}

} // namespace vcl::web
