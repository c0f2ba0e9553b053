#include "ExtCtrls.h"

#include <QPainter>

TImage::TImage(TComponent* owner) : TControl(owner) {}

TImage::~TImage() = default;

TCanvas* TImage::Canvas()
{
    if (!FPicture) {
        FPicture = std::make_unique<TBitmap>();
        FPicture->SetSize(Width(), Height());
        FPicture->Canvas()->OnChange = [this] { Invalidate(); };
    }
    return FPicture->Canvas();
}

void TImage::Paint(QPainter& painter)
{
    if (FPicture)
        painter.drawImage(0, 0, FPicture->Image());
}
