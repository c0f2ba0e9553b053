#include "Graphics.h"

#include "QtConvert.h"

#include <QImage>
#include <QPainter>

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source || FBitmap.Image().isNull())
        return;
    QPainter painter(&FBitmap.Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(ToQRect(dest), source->FBitmap.Image(), ToQRect(sourceRect));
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
