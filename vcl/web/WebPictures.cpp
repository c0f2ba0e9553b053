// Pictures from the table built into the program.
#include "WebPictures.h"

#include "WebPage.h"
#include "vcl/shared/BitmapFile.h"

namespace vcl::web {

platform::Pixels ReadPicture(const platform::Text& name)
{
    // The pictures are read as the start and the first repaint at a ratio
    // need them, each a piece of work of its own.
    page::GiveWayIfLong();
    for (const Resource& resource : Resources())
        if (name == resource.name)
            return platform::ReadBitmapFile(resource.bytes, resource.size);
    return {};
}

} // namespace vcl::web
