// Pictures from the table built into the program, read a piece of work at a
// time.
#include "WebPictures.h"

#include "WebPage.h"
#include "vcl/shared/EmbeddedPictures.h"

namespace vcl::web {

platform::Pixels ReadPicture(const platform::Text& name)
{
    // The pictures are read as the start and the first repaint at a ratio
    // need them, each a piece of work of its own.
    page::GiveWayIfLong();
    return platform::ReadEmbeddedPicture(name);
}

} // namespace vcl::web
