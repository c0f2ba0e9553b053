// TImage: a control that shows a bitmap it can draw on.
#pragma once

#include "Controls.h"
#include "Graphics.h"

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    // Draws on the picture's bitmap, made at first use with the control's
    // size and kept. Drawing marks the control for repainting.
    TCanvas* Canvas();

    // Shows the picture unscaled, drawn again first when the screen's ratio
    // has changed since it was drawn.
    void Paint(vcl::platform::Painter& painter) override;

private:
    std::unique_ptr<TBitmap> FPicture;
};
