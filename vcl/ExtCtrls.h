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
    // The bitmap it shows; null until it is first drawn on.
    const TBitmap* Picture() const { return FPicture.get(); }

    // Shows the picture unscaled, at the pixel ratio of the window it is
    // shown in, on the device pixels of its place there.
    void Paint(vcl::platform::Painter& painter) override;

private:
    // The ratio of the parent's window, or 1 where there is none.
    double ShownRatio() const;

    std::unique_ptr<TBitmap> FPicture;
};
