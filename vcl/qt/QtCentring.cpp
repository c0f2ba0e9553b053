// Centring top-level widgets on the screen, frame and all.
#include "QtCentring.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vcl::qt {
namespace {

QMargins MarginsOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

bool Framed(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

// The margins of the frame the window manager draws around the widget. A
// window it has framed already tells them best, while a new one reports
// its own only after the window manager has moved it about: the same window
// manager frames them alike.
QMargins FrameMargins(const QWidget& window)
{
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && Framed(*other))
            return MarginsOf(*other);
    return Framed(window) ? MarginsOf(window) : QMargins();
}

bool FrameKnown(const QWidget& window)
{
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other->isVisible() && Framed(*other))
            return true;
    return Framed(window);
}

class CentreUntilFramed : public QObject {
public:
    explicit CentreUntilFramed(QWidget& window) : QObject(&window), FWindow(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize && type != QEvent::Paint)
            return false;
        // Settled once the frame is known and the window, painted, stands
        // where it belongs: the size it reports on its way there may be a
        // passing one. A move may come after the last paint, and none need
        // follow it; a move after that is the player's. A window manager that
        // draws no frame, or keeps moving the window, must not have it pinned
        // to the middle for good.
        // A window of a fixed size may report another in passing, as the
        // window server catches up with it; placing it by that would put it
        // elsewhere.
        if (FWindow.minimumSize() == FWindow.maximumSize() && FWindow.size() != FWindow.minimumSize())
            return false;
        FPainted = FPainted || type == QEvent::Paint;
        const bool centred = CentreOnDesktop(FWindow);
        if ((centred && FPainted && FrameKnown(FWindow)) || ++FUnsettled > MostUnsettled) {
            FWindow.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    static constexpr int MostUnsettled = 20;
    QWidget& FWindow;
    int FUnsettled = 0;
    bool FPainted = false;
};

} // namespace

bool CentreOnDesktop(QWidget& window)
{
    const QScreen* desktop = window.screen();
    if (!desktop)
        return true;
    const QRect whole = desktop->geometry();
    const QMargins frame = FrameMargins(window);
    const QSize framed = window.size().grownBy(frame);
    // Place the client area: where the frame goes around it is the window
    // manager's business, and the margins say how far it reaches.
    const QPoint client(whole.x() + (whole.width() - framed.width()) / 2 + frame.left(),
                        whole.y() + (whole.height() - framed.height()) / 2 + frame.top());
    if (window.geometry().topLeft() == client)
        return true;
    if (QWindow* handle = window.windowHandle())
        handle->setPosition(client);
    else
        window.move(client - QPoint(frame.left(), frame.top()));
    return false;
}

void KeepCentredUntilFramed(QWidget& window)
{
    CentreOnDesktop(window);
    window.installEventFilter(new CentreUntilFramed(window));
}

} // namespace vcl::qt
