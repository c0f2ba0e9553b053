// Writes a 32-bit bitmap file, rows from the top, alpha kept.
#include "BitmapFile.h"

#include "LittleEndian.h"

namespace drawing {

QByteArray BitmapFile(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    constexpr quint32 Headers = 14 + 40;
    const quint32 size = static_cast<quint32>(w) * static_cast<quint32>(h) * 4;
    QByteArray out;
    out.append("BM");
    Put32(out, Headers + size);
    Put32(out, 0); // reserved
    Put32(out, Headers);
    Put32(out, 40); // the bitmap's header
    Put32(out, static_cast<quint32>(w));
    Put32(out, static_cast<quint32>(-h)); // rows from the top
    Put16(out, 1);                        // planes
    Put16(out, 32);                       // bits per pixel
    Put32(out, 0);                        // uncompressed
    Put32(out, size);
    Put32(out, 0); // pixels per metre, across and down: unused
    Put32(out, 0);
    Put32(out, 0); // no palette
    Put32(out, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            out.append(char(qBlue(p)));
            out.append(char(qGreen(p)));
            out.append(char(qRed(p)));
            out.append(char(qAlpha(p)));
        }
    return out;
}

} // namespace drawing
