// The Qt backend's top-level window: its look and place, painting through a
// QPainter at its screen's ratio, and the mouse, hints, close requests and
// changes of ratio handed to the listener.
#include "QtWindow.h"

#include "QtCentring.h"
#include "QtConvert.h"
#include "QtFrame.h"
#include "QtPainter.h"
#include "QtPictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

namespace vcl::qt {
namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
// The toolkit tells a window of every change of its ratio: a move to a
// screen of another, or its screen's own.
constexpr QEvent::Type RatioChange = QEvent::DevicePixelRatioChange;
constexpr bool EveryRatioChangeTold = true;
#else
// Qt 6.4 tells a widget only of a move to another screen, which may have
// another ratio, in an event of its own; a screen's own ratio may change
// with no event that says so.
constexpr QEvent::Type RatioChange = QEvent::ScreenChangeInternal;
constexpr bool EveryRatioChangeTold = false;
#endif

// Ends a loop once the window system has shown the window.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow& window, QEventLoop& loop) : FWindow(window), FLoop(loop) { window.installEventFilter(this); }
    ~ExposureWatch() override { FWindow.removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && FWindow.isExposed())
            FLoop.quit();
        return false;
    }

private:
    QWindow& FWindow;
    QEventLoop& FLoop;
};

// A window can paint only once the window system shows it: a Wayland
// compositor once it has answered the window's first request, an X server
// once it has mapped it. A window of the seam is painted whole at the next
// handling of messages after Show (vcl/Platform.h), so Show waits until it
// is shown, and painted, or for 10 s where the window system keeps it
// hidden (on another desktop, say): the player can do nothing with it
// before then. Input waits meanwhile; timers and other windows' repaints
// run.
void AwaitExposure(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    if (!handle || handle->isExposed())
        return;
    QEventLoop loop;
    const ExposureWatch watch(*handle, loop);
    // A timer that goes with the wait: one left running would end a later
    // wait for a message.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(10000);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QtWindow::QtWindow(const platform::WindowStyle& style, platform::WindowListener& listener)
    : FListener(listener), FCentred(style.centred), FRatio(devicePixelRatioF())
{
    // Moves without a button held tell which control the cursor is over.
    setMouseTracking(true);
    if (FramesOwnWindows())
        FFrame = std::make_unique<QtFrame>(*this, style.minimizeBox, [this] { FListener.CloseRequested(); });
    QWidget& outer = TopLevel();
    outer.setWindowTitle(ToQString(style.caption));
    if (!FFrame) {
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                | Qt::WindowSystemMenuHint;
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
    AwaitExposure(TopLevel());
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

double QtWindow::PixelRatio() const
{
    return devicePixelRatioF();
}

void QtWindow::FollowRatio()
{
    if (const double ratio = devicePixelRatioF(); ratio != FRatio) {
        FRatio = ratio;
        FListener.RatioChanged();
    }
}

void QtWindow::paintEvent(QPaintEvent* event)
{
    if (!EveryRatioChangeTold)
        FollowRatio();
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
    if (event->type() == RatioChange) {
        const bool handled = QWidget::event(event);
        FollowRatio();
        return handled;
    }
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    platform::Area area;
    // While a message box is open there is no hint to show.
    const platform::Text hint =
        QApplication::activeModalWidget() ? platform::Text() : FListener.HintAt(help->pos().x(), help->pos().y(), area);
    if (!hint.empty()) {
        QToolTip::showText(help->globalPos(), ToQString(hint), this, ToQRect(area));
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

} // namespace vcl::qt
