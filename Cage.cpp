// The board cell: its picture redrawn from its ball and its selection.
#include "Cage.h"

#include <memory>

cage::cage(TComponent* Owner, TImageList* Images, int Left, int Top) : TImage(Owner)
{
    SetParent(dynamic_cast<TWinControl*>(Owner));
    FImages = Images;
    SetLeft(Left);
    SetTop(Top);
    SetHeight(FImages->Height());
    SetWidth(FImages->Height());
    FBall = 0;
    FSelected = false;
    Redraw();
}

cage::~cage() = default;

void cage::SetBall(int code)
{
    FBall = code;
    Redraw();
}

void cage::SetSelected(bool selected)
{
    FSelected = selected;
    Redraw();
}

void cage::Redraw()
{
    auto picture = std::make_unique<TBitmap>();
    FImages->GetBitmap(FBall, picture.get());
    // The square is as wide as it is high.
    const TRect square = Rect(0, 0, Height(), Height());
    Canvas()->CopyRect(square, picture->Canvas(), square);
    picture.reset();
    if (FSelected) {
        Canvas()->Pen.Color = clRed;
        Canvas()->Brush.Style = bsClear;
        Canvas()->Rectangle(1, 1, Height() - 1, Width() - 1);
    }
}
