// TImage: a child control that shows a bitmap it can draw on.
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

    // The picture shown, or nothing before the canvas was first used.
    const TBitmap* PictureBitmap() const { return FPicture.get(); }

private:
    std::unique_ptr<TBitmap> FPicture;
};
