// TLabel: a line of text drawn by the platform, sized to its text on request.
#include "StdCtrls.h"

#include "Platform.h"

namespace platform = vcl::platform;

namespace {

platform::FontSpec SpecOf(const TFont& font)
{
    return {font.Name, font.Height, font.Bold};
}

} // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner) {}

TLabel::~TLabel() = default;

void TLabel::SetCaption(String caption)
{
    FCaption = std::move(caption);
    Changed();
}

void TLabel::SetFont(TFont font)
{
    FFont = std::move(font);
    Changed();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    Changed();
}

void TLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    Changed();
}

void TLabel::BeforeShow()
{
    FShown = true;
    Changed();
}

void TLabel::Changed()
{
    // Measuring text needs the system's fonts, which may still be being read
    // while the window is built; it waits for the window to be shown.
    if (FAutoSize && FShown) {
        // Repaints the old place and the new one.
        const platform::TextSize size = platform::Current().MeasureText(FCaption, SpecOf(FFont));
        SetBounds(Left(), Top(), size.width, size.height);
        return;
    }
    Invalidate();
}

void TLabel::Paint(platform::Painter& painter)
{
    const platform::Align align = FAlignment == taCenter         ? platform::Align::Centre
                                  : FAlignment == taRightJustify ? platform::Align::Right
                                                                 : platform::Align::Left;
    painter.PaintText({Left(), Top(), Left() + Width(), Top() + Height()}, FCaption, SpecOf(FFont), FFont.Color, align);
}
