/*
 * Connects a form to its Qt window: Qt's events come in, and the form is called with plain client
 * coordinates. The widget holds only a reference to the form, which must therefore outlive it.
 * Painting walks the form's controls in index order, so a later one covers an earlier one where
 * they overlap. The cursor and the tool tip ask the form afresh which control lies under the
 * pointer, so no state here can go stale when controls move.
 */
#include "Widgets.h"

#include "Forms.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

FormWidget::FormWidget(TForm& form) : FForm(form)
{
    // Moves without a button held tell which control the cursor is over.
    setMouseTracking(true);
}

void FormWidget::paintEvent(QPaintEvent* event)
{
    // The background is filled from the palette already.
    QPainter painter(this);
    for (int i = 0; i < FForm.ControlCount(); ++i) {
        TControl* control = FForm.Controls(i);
        const QRect place(control->Left(), control->Top(), control->Width(), control->Height());
        if (!event->region().intersects(place))
            continue;
        // Save and restore keep one control's clip and offset from carrying over to the next.
        painter.save();
        painter.setClipRect(place);
        painter.translate(place.topLeft());
        control->Paint(painter);
        painter.restore();
    }
    // Ended by hand so that no painter is active on the widget when the form hears that painting
    // is done.
    painter.end();
    FForm.Painted();
}

void FormWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        FForm.MousePressed(at.x(), at.y());
    }
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        FForm.MouseReleased(at.x(), at.y());
    }
}

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so the form gets press, release, double
    // click, release.
    if (event->button() == Qt::LeftButton)
        FForm.MouseDoubleClicked();
}

void FormWidget::mouseMoveEvent(QMouseEvent* event)
{
    UpdateCursor(event->position().toPoint());
}

void FormWidget::UpdateCursor(const QPoint& at)
{
    const TControl* control = FForm.ControlAt(at.x(), at.y());
    if (control && control->Cursor() == crHandPoint)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The window stays as it is; it goes when the message loop has ended.
    event->ignore();
    FForm.CloseRequested();
}

bool FormWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const TControl* control = FForm.ControlAt(help->pos().x(), help->pos().y());
    if (control && control->ShowHint() && !control->Hint().empty()) {
        const QRect place(control->Left(), control->Top(), control->Width(), control->Height());
        // Given the control's rectangle, Qt hides the tip once the pointer leaves it.
        QToolTip::showText(help->globalPos(), QString::fromStdU16String(control->Hint()), this, place);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}
