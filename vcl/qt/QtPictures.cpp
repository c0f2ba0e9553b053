// Pictures from the toolkit's resources, read by the backends' shared
// reader of bitmap files.
#include "QtPictures.h"

#include "QtConvert.h"
#include "vcl/shared/BitmapFile.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace vcl::qt {

platform::Pixels ReadPicture(const platform::Text& name)
{
    // The toolkit keeps its resources compressed; reading them as a file
    // gives the bytes as they were embedded.
    QFile file(QStringLiteral(":/") + ToQString(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return platform::ReadBitmapFile(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size()));
}

QIcon IconFrom(const platform::Text& name)
{
    const platform::Pixels picture = ReadPicture(name);
    if (picture.Empty())
        return {};
    // 0xAARRGGBB words are the toolkit's own straight-alpha format.
    const QImage image(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width, picture.height,
                       picture.width * 4, QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image.copy()));
}

} // namespace vcl::qt
