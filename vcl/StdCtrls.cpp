#include "StdCtrls.h"

#include "QtConvert.h"

#include <QFontMetrics>
#include <QPainter>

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
    // Measuring text needs the system's fonts, which are still being read
    // while the window is built; it waits for the window to be shown.
    if (FAutoSize && FShown) {
        // Repaints the old place and the new one.
        const QFontMetrics metrics(ToQFont(FFont));
        SetBounds(Left(), Top(), metrics.horizontalAdvance(ToQString(FCaption)), metrics.height());
        return;
    }
    Invalidate();
}

void TLabel::Paint(QPainter& painter)
{
    painter.setFont(ToQFont(FFont));
    painter.setPen(ToQColor(FFont.Color));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (FAlignment == taCenter)
        horizontal = Qt::AlignHCenter;
    else if (FAlignment == taRightJustify)
        horizontal = Qt::AlignRight;
    painter.drawText(QRect(0, 0, Width(), Height()), static_cast<int>(horizontal | Qt::AlignTop | Qt::TextSingleLine),
                     ToQString(FCaption));
}
