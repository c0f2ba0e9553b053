// Painting with a QPainter: clips, pictures put down on the device's own
// pixels, and one line of text in the toolkit's fonts.
#include "QtPainter.h"

#include "QtConvert.h"
#include "QtFonts.h"

#include <QImage>
#include <QPainter>

namespace vcl::qt {

void QtPainter::ClipTo(const platform::Area& area)
{
    FPainter.setClipRect(ToQRect(area));
}

void QtPainter::PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb)
{
    // The pixels are read where they are, not copied, and put down one to
    // one on the device's own pixels: no scaling, so nothing blurs.
    const QImage image(reinterpret_cast<const uchar*>(rgb), width, height, width * 4, QImage::Format_RGB32);
    const double ratio = FPainter.device()->devicePixelRatioF();
    if (ratio == 1.0) {
        FPainter.drawImage(x, y, image);
        return;
    }
    FPainter.save();
    FPainter.scale(1 / ratio, 1 / ratio);
    FPainter.drawImage(platform::DevicePixel(x, ratio), platform::DevicePixel(y, ratio), image);
    FPainter.restore();
}

void QtPainter::PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                          platform::Colour colour, platform::Align align)
{
    FPainter.setFont(ToQFont(font));
    FPainter.setPen(ToQColor(colour));
    Qt::Alignment across = Qt::AlignLeft;
    if (align == platform::Align::Centre)
        across = Qt::AlignHCenter;
    else if (align == platform::Align::Right)
        across = Qt::AlignRight;
    FPainter.drawText(ToQRect(box), static_cast<int>(across | Qt::AlignTop | Qt::TextSingleLine), ToQString(text));
}

} // namespace vcl::qt
