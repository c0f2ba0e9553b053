// TImage: a picture of its own on the parent's window.
#include "ExtCtrls.h"

#include "Platform.h"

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

void TImage::Paint(vcl::platform::Painter& painter)
{
    if (!FPicture)
        return;
    // The screen's ratio may have changed since the picture was drawn (a page
    // zoomed): the picture is drawn again for the ratio it is shown at.
    if (const double ratio = vcl::platform::Current().PixelRatio(); ratio != FPicture->PixelRatio())
        FPicture->SetPixelRatio(ratio);
    // Read through a const bitmap: painting must not take a shared picture's
    // pixels for its own.
    const TBitmap& picture = *FPicture;
    if (picture.PixelWidth() > 0 && picture.PixelHeight() > 0)
        painter.PaintPixels(Left(), Top(), picture.PixelWidth(), picture.PixelHeight(), picture.ScanLine(0));
}
