#include "Testing.h"

#include "Fonts.h"
#include "QtConvert.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <cstdlib>

namespace vcl::testing {

struct TestPlatform::Toolkit {
    Toolkit(int& argc, char** argv) : Qt(argc, argv) {}
    QApplication Qt;
};

namespace {
// The offscreen platform says so for every message box it cannot size
// natively; nothing a test can act on.
QtMessageHandler StandardMessages = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        StandardMessages(type, context, message);
}
} // namespace

TestPlatform::TestPlatform(int& argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_FONT_DPI", "96", 1);
    unsetenv("QT_SCALE_FACTOR");
    StandardMessages = qInstallMessageHandler(QuietMessages);
    FToolkit = std::make_unique<Toolkit>(argc, argv);
    InstallFontSubstitutes();
    new TApplication();
}

TestPlatform::~TestPlatform()
{
    delete Application;
}

void RestartApplication()
{
    delete Application;
    new TApplication();
}

namespace {

Picture ToPicture(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Picture picture{image.width(), image.height(), {}, {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            picture.Pixels.push_back(RGB(qRed(c), qGreen(c), qBlue(c)));
            picture.Alpha.push_back(qAlpha(c));
        }
    return picture;
}

// The window a control is on, and a point of the control in that window.
QWindow* WindowOf(const TControl* control, int x, int y, QPoint& at)
{
    QWidget* window = nullptr;
    if (const auto* windowed = dynamic_cast<const TWinControl*>(control)) {
        window = windowed->Widget()->window();
        at = windowed->Widget()->mapTo(window, QPoint(x, y));
    } else {
        QWidget* parent = control->Parent()->Widget();
        window = parent->window();
        at = parent->mapTo(window, QPoint(control->Left() + x, control->Top() + y));
    }
    return window->windowHandle();
}

} // namespace

Picture PictureOf(const TBitmap& bitmap)
{
    return ToPicture(bitmap.Image());
}

Picture LoadPicture(const String& resource)
{
    return ToPicture(QImage(ToQString(resource)));
}

Picture Grab(const TControl* control)
{
    if (const auto* windowed = dynamic_cast<const TWinControl*>(control))
        return ToPicture(windowed->Widget()->grab().toImage());
    const QRect place(control->Left(), control->Top(), control->Width(), control->Height());
    return ToPicture(control->Parent()->Widget()->grab(place).toImage());
}

void Press(const TControl* control, int x, int y)
{
    QPoint at;
    QWindow* window = WindowOf(control, x, y, at);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
}

void Release(const TControl* control, int x, int y)
{
    QPoint at;
    QWindow* window = WindowOf(control, x, y, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}

void Click(const TControl* control)
{
    const int x = control->Width() / 2;
    const int y = control->Height() / 2;
    Press(control, x, y);
    Release(control, x, y);
}

void DoubleClick(const TControl* control)
{
    QPoint at;
    QWindow* window = WindowOf(control, control->Width() / 2, control->Height() / 2, at);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

void RequestClose(const TForm* form)
{
    // What the platform does on the window manager's close request.
    QCloseEvent event;
    QApplication::sendEvent(form->Widget(), &event);
}

String ToolTipOver(const TControl* control)
{
    QWidget* widget = control->Parent()->Widget();
    const QPoint local(control->Left() + control->Width() / 2, control->Top() + control->Height() / 2);
    QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &event);
    const String text = QToolTip::isVisible() ? FromQString(QToolTip::text()) : String();
    QToolTip::hideText();
    return text;
}

TCursor CursorOver(const TControl* control)
{
    QPoint at;
    QWindow* window = WindowOf(control, control->Width() / 2, control->Height() / 2, at);
    QTest::mouseMove(window, at);
    QWidget* widget = control->Parent()->Widget();
    return widget->cursor().shape() == Qt::PointingHandCursor ? crHandPoint : crDefault;
}

struct BoxAnswerer::Timer {
    QTimer Poll;
};

BoxAnswerer::BoxAnswerer() : FTimer(std::make_unique<Timer>())
{
    FTimer->Poll.setInterval(1);
    QObject::connect(&FTimer->Poll, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("vcl-answered").toBool())
            return;
        box->setProperty("vcl-answered", true);
        SeenBox seen;
        seen.Caption = FromQString(box->windowTitle());
        seen.Text = FromQString(box->text());
        switch (box->icon()) {
        case QMessageBox::Critical: seen.Icon = MB_ICONSTOP; break;
        case QMessageBox::Question: seen.Icon = MB_ICONQUESTION; break;
        case QMessageBox::Information: seen.Icon = MB_ICONINFORMATION; break;
        default: seen.Icon = 0; break;
        }
        seen.Modal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
        Seen.push_back(seen);
        if (WhileOpen)
            WhileOpen(seen);
        box->accept();
    });
    FTimer->Poll.start();
}

BoxAnswerer::~BoxAnswerer() = default;

} // namespace vcl::testing
