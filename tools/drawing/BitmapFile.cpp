// Writes a 32-bit bitmap file, rows from the top, alpha kept.
#include "BitmapFile.h"

#include "LittleEndian.h"
#include "vcl/shared/BitmapLayout.h"

namespace drawing {

// The headers carry the pixel data's size, so it is worked out before any pixel is appended.
QByteArray BitmapFile(const QImage& source)
{
    namespace bitmap = vcl::platform::bitmap;
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    constexpr quint32 Headers = bitmap::FileHeaderSize + bitmap::InfoHeaderSize;
    // At four bytes a pixel every row already ends on the four-byte boundary the format requires,
    // so no padding is counted or written: 30 x 30 gives 3600.
    const quint32 size = static_cast<quint32>(w) * static_cast<quint32>(h) * 4;
    QByteArray out;
    Append(out, bitmap::FileHeader(Headers + size, Headers));
    Append(out, bitmap::InfoHeader(w, -h, size)); // rows from the top
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            // Single bytes keep this order whatever the machine's own byte order.
            out.append(char(qBlue(p)));
            out.append(char(qGreen(p)));
            out.append(char(qRed(p)));
            out.append(char(qAlpha(p)));
        }
    return out;
}

} // namespace drawing
