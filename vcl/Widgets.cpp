#include "Widgets.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "QtConvert.h"
#include "StdCtrls.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

void ControlWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FPressed = true;
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = FPressed && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click)
        FClicked();
}

void ControlWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FPressed = false;
}

ImageWidget::ImageWidget(TImage& image)
    : ControlWidget([&image] { image.Click(); }), FImage(image)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (const TBitmap* picture = FImage.PictureBitmap()) {
        QPainter painter(this);
        painter.drawImage(0, 0, picture->Image());
    }
}

LabelWidget::LabelWidget(TLabel& label)
    : ControlWidget([&label] { label.Click(); }), FLabel(label)
{
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(ToQFont(FLabel.Font()));
    painter.setPen(ToQColor(FLabel.Font().Color));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (FLabel.Alignment() == taCenter)
        horizontal = Qt::AlignHCenter;
    else if (FLabel.Alignment() == taRightJustify)
        horizontal = Qt::AlignRight;
    painter.drawText(rect(), static_cast<int>(horizontal | Qt::AlignTop | Qt::TextSingleLine),
                     ToQString(FLabel.Caption()));
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window stays as it is; it goes when the message loop has ended.
    event->ignore();
    FForm.CloseRequested();
}

void FormWidget::paintEvent(QPaintEvent*)
{
    // The background is filled from the palette already.
    FForm.Painted();
}
