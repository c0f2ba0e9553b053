// The Qt backend's top-level window: its look and place, painting through a
// QPainter, and the mouse, hints and close requests handed to the listener.
#include "QtWindow.h"

#include "QtCentring.h"
#include "QtConvert.h"
#include "QtFonts.h"
#include "QtFrame.h"
#include "QtPlatform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace vcl::qt {
namespace {

// The seam's painter over a QPainter.
class QtPainter : public platform::Painter {
public:
    explicit QtPainter(QPainter& painter) : FPainter(painter) {}

    void ClipTo(const platform::Area& area) override { FPainter.setClipRect(ToQRect(area)); }

    void PaintPixels(int x, int y, int width, int height, const std::uint32_t* rgb) override
    {
        // The pixels are read where they are, not copied, and put down one
        // to one on the device's own pixels: no scaling, so nothing blurs.
        const QImage image(reinterpret_cast<const uchar*>(rgb), width, height, width * 4, QImage::Format_RGB32);
        const double ratio = FPainter.device()->devicePixelRatioF();
        if (ratio == 1.0) {
            FPainter.drawImage(x, y, image);
            return;
        }
        FPainter.save();
        FPainter.scale(1 / ratio, 1 / ratio);
        FPainter.drawImage(platform::DevicePixel(x, ratio), platform::DevicePixel(y, ratio), image);
        FPainter.restore();
    }

    void PaintText(const platform::Area& box, const platform::Text& text, const platform::FontSpec& font,
                   platform::Colour colour, platform::Align align) override
    {
        FPainter.setFont(ToQFont(font));
        FPainter.setPen(ToQColor(colour));
        Qt::Alignment across = Qt::AlignLeft;
        if (align == platform::Align::Centre)
            across = Qt::AlignHCenter;
        else if (align == platform::Align::Right)
            across = Qt::AlignRight;
        FPainter.drawText(ToQRect(box), static_cast<int>(across | Qt::AlignTop | Qt::TextSingleLine), ToQString(text));
    }

private:
    QPainter& FPainter;
};

} // namespace

QtWindow::QtWindow(const platform::WindowStyle& style, platform::WindowListener& listener)
    : FListener(listener), FCentred(style.centred)
{
    // Moves without a button held tell which control the cursor is over.
    setMouseTracking(true);
    if (FramesOwnWindows())
        FFrame = std::make_unique<QtFrame>(*this, style.minimizeBox, [this] { FListener.CloseRequested(); });
    QWidget& outer = TopLevel();
    outer.setWindowTitle(ToQString(style.caption));
    if (!FFrame) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (style.minimizeBox)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style.maximizeBox)
            flags |= Qt::WindowMaximizeButtonHint;
        setWindowFlags(flags);
    }
    if (style.resizable)
        resize(style.clientWidth, style.clientHeight);
    else
        setFixedSize(style.clientWidth, style.clientHeight);
    outer.move(style.left, style.top);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(style.background));
    setPalette(colours);
    setAutoFillBackground(true);
    if (!style.icon.empty())
        outer.setWindowIcon(IconFrom(style.icon));
}

QtWindow::~QtWindow()
{
    // Out of the frame first: the frame would take it along.
    if (FFrame)
        setParent(nullptr);
}

QWidget& QtWindow::TopLevel()
{
    return FFrame ? static_cast<QWidget&>(*FFrame) : *this;
}

void QtWindow::Show()
{
    // A Wayland compositor places a window where it likes.
    if (FCentred && !FCentring && !FFrame) {
        FCentring = true;
        KeepCentredUntilFramed(*this);
    }
    TopLevel().show();
}

void QtWindow::Hide()
{
    TopLevel().hide();
}

bool QtWindow::Visible() const
{
    return isVisible();
}

int QtWindow::ClientWidth() const
{
    return width();
}

int QtWindow::ClientHeight() const
{
    return height();
}

void QtWindow::Invalidate(const platform::Area& area)
{
    update(ToQRect(area));
}

void QtWindow::paintEvent(QPaintEvent* event)
{
    // The background is filled from the palette already.
    QPainter painter(this);
    QtPainter through(painter);
    const QRect dirty = event->rect();
    FListener.Paint(through, {dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1});
    painter.end();
}

void QtWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        FListener.Pressed(at.x(), at.y());
    }
}

void QtWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        FListener.Released(at.x(), at.y());
    }
}

void QtWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        FListener.DoubleClicked(at.x(), at.y());
    }
}

void QtWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (FListener.PointerAt(at.x(), at.y()) == platform::Pointer::Hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void QtWindow::closeEvent(QCloseEvent* event)
{
    // The window stays as it is; it goes when its owner destroys it.
    event->ignore();
    FListener.CloseRequested();
}

bool QtWindow::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    platform::Area area;
    // While a message box is open there is no hint to show.
    const platform::Text hint = QApplication::activeModalWidget()
                                    ? platform::Text()
                                    : FListener.HintAt(help->pos().x(), help->pos().y(), area);
    if (!hint.empty()) {
        QToolTip::showText(help->globalPos(), ToQString(hint), this, ToQRect(area));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

} // namespace vcl::qt
