// The Qt backend's helpers for tests: the offscreen platform, or the Wayland
// desktop a test harness started, input through QTest at the window, what a
// widget grabs of itself, and message boxes caught from a timer inside their
// own loop.
#include "vcl/PlatformTesting.h"

#include "QtConvert.h"
#include "QtFonts.h"
#include "QtFrame.h"
#include "QtPlatform.h"
#include "QtWindow.h"
#include "vcl/shared/CapturedStandardError.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace vcl::platform::testing {
namespace {

// The offscreen platform says so for every message box it cannot size
// natively; nothing a test can act on.
QtMessageHandler StandardMessages = nullptr;

void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QStringLiteral("This plugin does not support")))
        StandardMessages(type, context, message);
}

// Closes the tool tip at once: the toolkit's own hiding takes its time, and
// a tip still going would be read as the next one.
void HideToolTipNow()
{
    QToolTip::hideText();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("qtooltip_label"))
            widget->hide();
}

qt::QtWindow& Widget(Window& window)
{
    return dynamic_cast<qt::QtWindow&>(window);
}

// The window system's window that input to a point of the window goes to,
// and the point there: the frame's where the program frames its windows.
struct Spot {
    QWindow* handle;
    QPoint at;
};

Spot SpotOf(Window& window, int x, int y)
{
    QWidget& widget = Widget(window);
    QWidget* outer = widget.window();
    return {outer->windowHandle(), widget.mapTo(outer, QPoint(x, y))};
}

// Set by a harness that has started a Wayland compositor of its own and
// named it in WAYLAND_DISPLAY (tests/e2e/WestonSession.h): the tests' windows
// go there, through the toolkit's Wayland platform, at its one screen's
// ratio. Never the player's desktop by chance, whatever QT_QPA_PLATFORM says.
bool OnHarnessWayland()
{
    const char* asked = std::getenv("KUBRO_TESTS_ON_WAYLAND");
    return asked && *asked && std::getenv("WAYLAND_DISPLAY");
}

} // namespace

std::unique_ptr<Platform> StartForTests(int& argc, char** argv)
{
    // Read as the toolkit starts.
    QTemporaryFile screens;
    if (OnHarnessWayland()) {
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        unsetenv("QT_SCREEN_SCALE_FACTORS");
    } else {
        // Screens side by side: the primary one, where windows open, at one
        // device pixel per pixel, and others at the ratios the tests of a
        // window moved to another ratio take it to, each large enough for
        // the window at its ratio. The platform adds them in the order of
        // their names, and the first added is the primary one. Each ratio is
        // the toolkit's scale factor for that screen, as a desktop sets it:
        // the offscreen platform's own ratio of a screen ("dpr") reached its
        // windows in Qt 6.4, but in 6.8 only the screen has it and its
        // windows stay at 1.
        if (!screens.open())
            throw std::runtime_error("cannot write the offscreen platform's screens");
        screens.write(R"({"screens": [
            {"name": "1, at 100 %", "x": 0, "y": 0, "width": 1024, "height": 768},
            {"name": "2, at 200 %", "x": 1024, "y": 0, "width": 1024, "height": 768},
            {"name": "3, at 150 %", "x": 2048, "y": 0, "width": 1024, "height": 768},
            {"name": "4, at 125 %", "x": 3072, "y": 0, "width": 1024, "height": 768},
            {"name": "5, at 175 %", "x": 4096, "y": 0, "width": 1024, "height": 768},
            {"name": "6, at 250 %", "x": 5120, "y": 0, "width": 2048, "height": 1536},
            {"name": "7, at 300 %", "x": 7168, "y": 0, "width": 2048, "height": 1536}]})");
        screens.close();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName().toStdString()).c_str(), 1);
        const char* const factors = "1, at 100 %=1;2, at 200 %=2;3, at 150 %=1.5;4, at 125 %=1.25;5, at 175 %=1.75;"
                                    "6, at 250 %=2.5;7, at 300 %=3";
        setenv("QT_SCREEN_SCALE_FACTORS", factors, 1);
    }
    setenv("QT_ENABLE_HIGHDPI_SCALING", "1", 1);
    setenv("QT_FONT_DPI", "96", 1);
    unsetenv("QT_SCALE_FACTOR");
    StandardMessages = qInstallMessageHandler(QuietMessages);
    auto started = std::make_unique<qt::QtPlatform>(argc > 0 ? argv[0] : "tests");
    qt::InstallFontSubstitutes();
    return started;
}

std::optional<StartedWithoutDisplay> StartWithoutDisplay(int argc, char** argv)
{
    // A session with neither kind of display, and no platform of the
    // player's choosing; the tests' own is given back after.
    struct Unset {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"QT_QPA_PLATFORM", {}}};
    for (Unset& variable : saved) {
        if (const char* value = std::getenv(variable.name))
            variable.value = value;
        unsetenv(variable.name);
    }
    StartedWithoutDisplay started;
    {
        CapturedStandardError error;
        started.platformGiven = Start(argc, argv) != nullptr;
        started.said = error.Text();
    }
    for (const Unset& variable : saved)
        if (variable.value)
            setenv(variable.name, variable.value->c_str(), 1);
    return started;
}

std::chrono::milliseconds Clock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

bool HasCloseButton()
{
    return true;
}

bool KeepsIcons()
{
    return true;
}

void QueueClick(Window& window, int x, int y)
{
    // Queued as the toolkit queues the window system's input, for its loop.
    const Spot spot = SpotOf(window, x, y);
    const QPointF at(spot.at), global = spot.handle->mapToGlobal(spot.at);
    QCoreApplication::postEvent(spot.handle, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(spot.handle, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                             Qt::NoButton, Qt::NoModifier));
}

void Press(Window& window, int x, int y)
{
    const Spot spot = SpotOf(window, x, y);
    QTest::mousePress(spot.handle, Qt::LeftButton, Qt::NoModifier, spot.at);
}

void Release(Window& window, int x, int y)
{
    const Spot spot = SpotOf(window, x, y);
    QTest::mouseRelease(spot.handle, Qt::LeftButton, Qt::NoModifier, spot.at);
}

void DoubleClick(Window& window, int x, int y)
{
    const Spot spot = SpotOf(window, x, y);
    QTest::mouseDClick(spot.handle, Qt::LeftButton, Qt::NoModifier, spot.at);
}

void RequestClose(Window& window)
{
    // What the platform does on the window manager's close request, which
    // reaches the window's frame where the program draws one.
    QCloseEvent event;
    QApplication::sendEvent(Widget(window).window(), &event);
}

void MoveToScreenOfRatio(Window& window, double ratio)
{
    QWidget& widget = Widget(window);
    if (qt::FramesOwnWindows())
        throw std::runtime_error("a Wayland compositor places the windows: a program cannot move one to a screen");
    // A window keeps its size in pixels on the other screen; Qt 6.8 gives it
    // the ratio first and its size back after.
    const QSize size = widget.size();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio && screen != widget.screen()) {
            widget.move(screen->geometry().topLeft() + QPoint(50, 50));
            break;
        }
    if (!QTest::qWaitFor([&] { return widget.devicePixelRatioF() == ratio && widget.size() == size; }))
        throw std::runtime_error("the window did not take the screen's ratio");
}

Pixels Grab(Window& window, const Area& area)
{
    const QImage image = Widget(window).grab(qt::ToQRect(area)).toImage().convertToFormat(QImage::Format_ARGB32);
    Pixels pixels{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        pixels.argb.insert(pixels.argb.end(), line, line + image.width());
    }
    return pixels;
}

Text HintShown(Window& window, int x, int y)
{
    QWidget& widget = Widget(window);
    HideToolTipNow();
    const QPoint local(x, y);
    QHelpEvent event(QEvent::ToolTip, local, widget.mapToGlobal(local));
    QApplication::sendEvent(&widget, &event);
    const Text text = QToolTip::isVisible() ? qt::FromQString(QToolTip::text()) : Text();
    HideToolTipNow();
    return text;
}

Text HintComing(Window&)
{
    // The toolkit shows a hint once the pointer has rested for its delay.
    const int delay = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, delay + 1000);
    const Text text = shown ? qt::FromQString(QToolTip::text()) : Text();
    HideToolTipNow();
    return text;
}

Pointer PointerShown(Window& window, int x, int y)
{
    const Spot spot = SpotOf(window, x, y);
    QTest::mouseMove(spot.handle, spot.at);
    return Widget(window).cursor().shape() == Qt::PointingHandCursor ? Pointer::Hand : Pointer::Arrow;
}

struct BoxWatch::State {
    QTimer Poll;
};

BoxWatch::BoxWatch(std::function<void(const Box&)> opened) : FState(std::make_unique<State>())
{
    FState->Poll.setInterval(1);
    QObject::connect(&FState->Poll, &QTimer::timeout, [opened = std::move(opened)] {
        // The box is the modal window itself, or on Wayland inside the frame
        // the program draws round it (vcl/qt/QtFrame.h): the frame is then
        // the window shown, with the caption and the modality.
        QWidget* shown = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(shown);
        if (!box && shown)
            box = shown->findChild<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!box || !shown->isVisible() || box->property("vcl-answered").toBool())
            return;
        box->setProperty("vcl-answered", true);
        Box seen;
        seen.caption = qt::FromQString(shown->windowTitle());
        seen.text = qt::FromQString(box->text());
        switch (box->icon()) {
        case QMessageBox::Critical: seen.icon = BoxIcon::Stop; break;
        case QMessageBox::Question: seen.icon = BoxIcon::Question; break;
        case QMessageBox::Information: seen.icon = BoxIcon::Information; break;
        default: seen.icon = BoxIcon::None; break;
        }
        seen.modal = shown->isModal() && shown->windowModality() == Qt::ApplicationModal;
        for (const QAbstractButton* button : box->buttons())
            seen.buttons.push_back(qt::FromQString(button->text().remove(QLatin1Char('&'))));
        if (opened)
            opened(seen);
        box->accept();
    });
    FState->Poll.start();
}

BoxWatch::~BoxWatch() = default;

} // namespace vcl::platform::testing
