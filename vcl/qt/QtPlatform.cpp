// The Qt backend's platform: start-up with the display check, the event
// loop and message boxes; text and pictures come from their own units.
#include "QtPlatform.h"

#include "QtCentring.h"
#include "QtConvert.h"
#include "QtFonts.h"
#include "QtPictures.h"
#include "QtWindow.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolTip>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace vcl::qt {
namespace {

// Qt aborts when it cannot open its display; say so plainly instead.
bool DisplayReachable(const char* program)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string(platform).rfind("xcb", 0) != 0)
        return true;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "%s: no display: DISPLAY is not set; start it inside a graphical session\n", program);
        return false;
    }
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable)
        std::fprintf(stderr, "%s: no display: cannot connect to the X display %s\n", program, display);
    return reachable;
}

// A message box in the middle of the screen at the size it finally has,
// which it takes only as it is shown: the toolkit would place it over the
// active window.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        KeepCentredUntilFramed(*this);
    }
};

} // namespace

QtPlatform::QtPlatform(const char* program)
    : FProgram(program), FArguments{FProgram.data(), nullptr}, FToolkit(FCount, FArguments)
{
}

QtPlatform::~QtPlatform()
{
    FinishReadingFonts();
}

std::unique_ptr<platform::Window> QtPlatform::OpenWindow(const platform::WindowStyle& style,
                                                         platform::WindowListener& listener)
{
    return std::make_unique<QtWindow>(style, listener);
}

void QtPlatform::HandleNextMessage()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtPlatform::HandleWaitingMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::WakeUp()
{
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

void QtPlatform::Pause(unsigned milliseconds)
{
    // The window is left as painted, as a blocked Windows program leaves it.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void QtPlatform::ShowBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon)
{
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    switch (icon) {
    case platform::BoxIcon::Stop: shown = QMessageBox::Critical; break;
    case platform::BoxIcon::Question: shown = QMessageBox::Question; break;
    case platform::BoxIcon::Information: shown = QMessageBox::Information; break;
    case platform::BoxIcon::None: break;
    }
    // No hint of a window shows while a box holds the program: the one
    // shown goes now, and the windows show none until it closes.
    QToolTip::hideText();
    CentredBox box(shown, ToQString(caption), ToQString(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

platform::TextSize QtPlatform::MeasureText(const platform::Text& text, const platform::FontSpec& font)
{
    return qt::MeasureText(text, font);
}

platform::Pixels QtPlatform::ReadPicture(const platform::Text& name)
{
    return qt::ReadPicture(name);
}

void QtPlatform::SetApplicationIcon(const platform::Text& name)
{
    QApplication::setWindowIcon(IconFrom(name));
}

platform::Text QtPlatform::ProgramName() const
{
    return FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

} // namespace vcl::qt

namespace vcl::platform {

std::unique_ptr<Platform> Start(int argc, char** argv)
{
    const char* program = argc > 0 ? argv[0] : "kubro";
    if (!qt::DisplayReachable(program))
        return nullptr;
    qt::BeginReadingFonts();
    auto started = std::make_unique<qt::QtPlatform>(program);
    qt::FontsToolkitStarted();
    qt::InstallFontSubstitutes();
    return started;
}

} // namespace vcl::platform
