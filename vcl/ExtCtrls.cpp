#include "ExtCtrls.h"

#include "Widgets.h"

TImage::TImage(TComponent* owner) : TControl(owner, std::make_unique<ImageWidget>(*this)) {}

TImage::~TImage() = default;

TCanvas* TImage::Canvas()
{
    if (!FPicture) {
        FPicture = std::make_unique<TBitmap>();
        FPicture->SetSize(Width(), Height());
        FPicture->Canvas()->OnChange = [this] { Widget()->update(); };
    }
    return FPicture->Canvas();
}
