// The program's own window frame on Wayland: its title bar, drawn and
// answered here, and the frame around a window or a message box.
#include "QtFrame.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>
#include <utility>

namespace vcl::qt {
namespace {

constexpr int BarHeight = 24, ButtonSide = 16, ButtonGap = 4, Border = 1;
const QColor BarColour(222, 222, 222), BorderColour(128, 128, 128), InkColour(32, 32, 32);

enum class Button { Close, Minimize };

class TitleBar : public QWidget {
public:
    TitleBar(QWidget& frame, bool minimizeBox) : QWidget(&frame), FMinimizeBox(minimizeBox)
    {
        setFixedHeight(BarHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), BarColour);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(InkColour);
        const int reserved = (FMinimizeBox ? 2 : 1) * (ButtonSide + ButtonGap) + ButtonGap;
        painter.drawText(rect().adjusted(reserved, 0, -reserved, 0), Qt::AlignCenter | Qt::TextSingleLine,
                         window()->windowTitle());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(InkColour, 2));
        const QRectF close = Place(Button::Close).adjusted(4, 4, -4, -4);
        painter.drawLine(close.topLeft(), close.bottomRight());
        painter.drawLine(close.bottomLeft(), close.topRight());
        if (FMinimizeBox) {
            const QRectF minimize = Place(Button::Minimize).adjusted(4, 4, -4, -4);
            painter.drawLine(minimize.bottomLeft(), minimize.bottomRight());
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        FPressed = ButtonAt(event->position().toPoint());
        // Anywhere else the compositor moves the window with the pointer.
        if (!FPressed)
            window()->windowHandle()->startSystemMove();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const std::optional<Button> pressed = std::exchange(FPressed, std::nullopt);
        if (!pressed || ButtonAt(event->position().toPoint()) != pressed)
            return;
        if (*pressed == Button::Close)
            window()->close();
        else
            window()->showMinimized();
    }

private:
    QRectF Place(Button button) const
    {
        const int fromRight = button == Button::Close ? 1 : 2;
        return QRectF(width() - fromRight * (ButtonSide + ButtonGap), (BarHeight - ButtonSide) / 2, ButtonSide,
                      ButtonSide);
    }

    std::optional<Button> ButtonAt(QPoint at) const
    {
        if (Place(Button::Close).contains(at))
            return Button::Close;
        if (FMinimizeBox && Place(Button::Minimize).contains(at))
            return Button::Minimize;
        return std::nullopt;
    }

    bool FMinimizeBox;
    std::optional<Button> FPressed;
};

// Draws the frame's border; a colour of the frame's palette would pass on
// to the client.
class BorderPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto& frame = static_cast<QWidget&>(*watched);
            QPainter painter(&frame);
            painter.setPen(BorderColour);
            painter.drawRect(frame.rect().adjusted(0, 0, -1, -1));
        }
        return false;
    }
};

// Takes a frame back to its fixed size when the compositor has made it
// another. weston 14 asks for smaller sizes than a window's smallest while
// the player drags with its binding for resizing, and Qt 6.8 takes them
// where 6.4 kept the window within the sizes it declares. Can go when the
// toolkit the program runs on keeps to those sizes itself.
class SizeKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            auto& frame = static_cast<QWidget&>(*watched);
            const QSize fixed = frame.minimumSize();
            const auto resize = [&frame, fixed] { frame.resize(fixed); };
            if (fixed == frame.maximumSize() && frame.size() != fixed)
                QMetaObject::invokeMethod(&frame, resize, Qt::QueuedConnection);
        }
        return false;
    }
};

// The border and the title bar around the client, at the client's size.
void Frame(QWidget& frame, QWidget& client, bool minimizeBox)
{
    frame.installEventFilter(new BorderPainter(&frame));
    frame.installEventFilter(new SizeKeeper(&frame));
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(Border, Border, Border, Border);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new TitleBar(frame, minimizeBox));
    layout->addWidget(&client);
}

} // namespace

bool FramesOwnWindows()
{
    return QGuiApplication::platformName() == QStringLiteral("wayland");
}

QtFrame::QtFrame(QWidget& client, bool minimizeBox, std::function<void()> closeRequested)
    : FCloseRequested(std::move(closeRequested))
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Frame(*this, client, minimizeBox);
}

void QtFrame::closeEvent(QCloseEvent* event)
{
    // The window stays as it is; it goes when its owner destroys it.
    event->ignore();
    FCloseRequested();
}

void QtFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange)
        update();
    QWidget::changeEvent(event);
}

QtFramedBox::QtFramedBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    auto* box = new QMessageBox(icon, caption, text, QMessageBox::Ok, this);
    box->setWindowFlags(Qt::Widget);
    Frame(*this, *box, false);
    connect(box, &QDialog::finished, this, &QDialog::done);
}

} // namespace vcl::qt
