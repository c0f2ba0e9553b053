// TImage: a picture of its own on the parent's window.
#include "ExtCtrls.h"

#include "Platform.h"

TImage::TImage(TComponent* owner) : TControl(owner) {}

TImage::~TImage() = default;

TCanvas* TImage::Canvas()
{
    if (!FPicture) {
        FPicture = std::make_unique<TBitmap>();
        FPicture->SetPixelRatio(ShownRatio(), Left(), Top());
        FPicture->SetSize(Width(), Height());
        FPicture->Canvas()->OnChange = [this] { Invalidate(); };
    }
    return FPicture->Canvas();
}

void TImage::Paint(vcl::platform::Painter& painter)
{
    if (!FPicture)
        return;
    // The window may have gone to a screen of another ratio since the
    // picture was drawn, or the control elsewhere: it is drawn again for the
    // ratio and the place it is shown at.
    FPicture->SetPixelRatio(ShownRatio(), Left(), Top());
    // Read through a const bitmap: painting must not take a shared picture's
    // pixels for its own.
    const TBitmap& picture = *FPicture;
    if (picture.PixelWidth() > 0 && picture.PixelHeight() > 0)
        painter.PaintPixels(Left(), Top(), picture.PixelWidth(), picture.PixelHeight(), picture.ScanLine(0));
}

double TImage::ShownRatio() const
{
    return Parent() && Parent()->Handle() ? Parent()->Handle()->PixelRatio() : 1.0;
}
