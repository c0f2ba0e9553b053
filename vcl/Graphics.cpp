#include "Graphics.h"

#include "QtConvert.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstring>

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source || FBitmap.Image().isNull())
        return;
    QImage& target = FBitmap.Image();
    const QImage& from = source->FBitmap.Image();
    const QRect to = ToQRect(dest);
    const QRect taken = ToQRect(sourceRect);
    // The common cases are copied without a painter, which costs more than
    // the copy itself: a whole picture onto a whole picture of the same size
    // and format shares its pixels until either is drawn on; a block of the
    // same size and format is copied line by line.
    if (to == target.rect() && taken == from.rect() && to.size() == taken.size() && from.format() == target.format()) {
        target = from;
        Changed();
        return;
    }
    if (to.size() == taken.size() && from.format() == target.format() && target.rect().contains(to)
        && from.rect().contains(taken) && target.depth() == 32) {
        for (int y = 0; y < to.height(); ++y)
            std::memcpy(target.scanLine(to.y() + y) + to.x() * 4, from.constScanLine(taken.y() + y) + taken.x() * 4,
                        static_cast<std::size_t>(to.width()) * 4);
        Changed();
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, from, taken);
    painter.end();
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (FBitmap.Image().isNull() || x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(&FBitmap.Image());
    if (Brush.Style != bsClear)
        painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(Brush.Color));
    // An aliased one-pixel pen covers w + 1 columns for a width of w.
    painter.setPen(QPen(ToQColor(Pen.Color), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    painter.end();
    Changed();
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()), FCanvas(*this) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const
{
    return FImage->width();
}

int TBitmap::Height() const
{
    return FImage->height();
}

void TBitmap::SetSize(int width, int height)
{
    if (width == FImage->width() && height == FImage->height())
        return;
    QImage sized(width, height, QImage::Format_RGB32);
    sized.fill(Qt::white);
    *FImage = std::move(sized);
}

QImage ReadPicture(const String& resource)
{
    const QString path = ToQString(resource);
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // Otherwise every image format plugin is loaded to look at the file.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
