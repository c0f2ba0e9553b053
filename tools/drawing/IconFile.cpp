// Writes the icon directory and its images in the layout Windows reads.
#include "IconFile.h"

#include "LittleEndian.h"
#include "vcl/shared/BitmapLayout.h"

#include <QBuffer>

namespace drawing {
namespace {

constexpr int PngFrom = 256;

QByteArray Png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// A bitmap without its file header: the header, the colour rows bottom up
// as blue, green, red, alpha, then the mask rows bottom up, a set bit where
// the pixel is fully transparent. The header counts both halves' rows.
QByteArray Bitmap(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const int maskRow = (w + 31) / 32 * 4;
    QByteArray colours, mask;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray maskBits(maskRow, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            colours.append(char(qBlue(p)));
            colours.append(char(qGreen(p)));
            colours.append(char(qRed(p)));
            colours.append(char(qAlpha(p)));
            if (qAlpha(p) == 0)
                maskBits[x / 8] = char(maskBits[x / 8] | (0x80 >> (x % 8)));
        }
        mask.append(maskBits);
    }
    QByteArray out;
    Append(out, vcl::platform::bitmap::InfoHeader(w, 2 * h, static_cast<quint32>(colours.size() + mask.size())));
    return out + colours + mask;
}

} // namespace

QByteArray IconFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> data;
    for (const QImage& image : images)
        data.push_back(image.width() >= PngFrom ? Png(image) : Bitmap(image));

    QByteArray out;
    Put16(out, 0);
    Put16(out, 1); // an icon, not a cursor
    Put16(out, static_cast<quint16>(images.size()));
    quint32 offset = static_cast<quint32>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0.
        out.append(char(images[i].width() & 0xFF));
        out.append(char(images[i].height() & 0xFF));
        out.append(char(0)); // no palette
        out.append(char(0));
        Put16(out, 1);  // planes
        Put16(out, 32); // bits per pixel
        Put32(out, static_cast<quint32>(data[i].size()));
        Put32(out, offset);
        offset += static_cast<quint32>(data[i].size());
    }
    for (const QByteArray& d : data)
        out.append(d);
    return out;
}

} // namespace drawing
