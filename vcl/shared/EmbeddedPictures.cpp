// Pictures read from the table built into the program.
#include "EmbeddedPictures.h"

#include "BitmapFile.h"

namespace vcl::platform {

Pixels ReadEmbeddedPicture(const Text& name)
{
    for (const EmbeddedPicture& picture : EmbeddedPictures())
        if (name == picture.name)
            return ReadBitmapFile(picture.bytes, picture.size);
    return {};
}

} // namespace vcl::platform
