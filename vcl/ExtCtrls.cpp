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
    if (FPicture->PixelWidth() > 0 && FPicture->PixelHeight() > 0)
        painter.PaintPixels(Left(), Top(), FPicture->PixelWidth(), FPicture->PixelHeight(), FPicture->ScanLine(0));
}
