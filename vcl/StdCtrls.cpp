#include "StdCtrls.h"

#include "QtConvert.h"
#include "Widgets.h"

#include <QFontMetrics>

TLabel::TLabel(TComponent* owner) : TControl(owner, std::make_unique<LabelWidget>(*this)) {}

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

void TLabel::Changed()
{
    if (FAutoSize) {
        const QFontMetrics metrics(ToQFont(FFont));
        SetBounds(Left(), Top(), metrics.horizontalAdvance(ToQString(FCaption)), metrics.height());
    }
    Widget()->update();
}
