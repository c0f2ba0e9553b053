#include "ImgList.h"

#include "QtConvert.h"

#include <QImage>
#include <QPainter>

TImageList::TImageList(TComponent* owner, int width, int height)
    : TComponent(owner), FWidth(width), FHeight(height)
{
}

TImageList::~TImageList() = default;

void TImageList::AddStrip(const String& resource)
{
    const QImage strip = ReadPicture(resource);
    if (strip.isNull() || strip.width() < FWidth || strip.height() < FHeight)
        throw Exception(u"Cannot read the pictures " + resource);
    const QImage opaque = strip.convertToFormat(QImage::Format_RGB32);
    const int perRow = opaque.width() / FWidth;
    const int rows = opaque.height() / FHeight;
    for (int i = 0; i < perRow * rows; ++i) {
        auto picture = std::make_unique<TBitmap>();
        picture->Image() = opaque.copy((i % perRow) * FWidth, (i / perRow) * FHeight, FWidth, FHeight);
        FPictures.push_back(std::move(picture));
    }
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) const
{
    if (!bitmap || index < 0 || index >= Count())
        return false;
    bitmap->SetSize(FWidth, FHeight);
    bitmap->Image() = FPictures[static_cast<std::size_t>(index)]->Image();
    return true;
}
