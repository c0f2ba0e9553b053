// One square of the board: remembers its ball and whether it is the
// selected one, and paints itself from the shared picture list.
#pragma once

#include <vcl/ExtCtrls.h>
#include <vcl/ImgList.h>

class cage : public TImage {
public:
    // Shows the empty tile at once. The owner becomes the parent when it
    // is a windowed control.
    cage(TComponent* Owner, TImageList* Images, int Left, int Top);
    ~cage() override;

    int GetBall() const { return FBall; }
    // Redraws even when the code does not change.
    void SetBall(int code);
    bool GetSelected() const { return FSelected; }
    // Redraws even when the flag does not change.
    void SetSelected(bool selected);
    void Redraw();

private:
    TImageList* FImages;
    int FBall = 0;
    bool FSelected = false;
};
