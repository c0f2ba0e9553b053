// The Qt backend's platform: start-up on the window system chosen, the event
// loop and message boxes; text and pictures come from their own units.
#include "QtPlatform.h"

#include "QtCentring.h"
#include "QtConvert.h"
#include "QtFonts.h"
#include "QtFrame.h"
#include "QtPictures.h"
#include "QtSession.h"
#include "QtWindow.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QMessageBox>
#include <QToolTip>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace vcl::qt {
namespace {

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

QtPlatform::Toolkit::Toolkit(const char* program, const std::string& platform)
    : program(program), option("-platform"), platform(platform), count(platform.empty() ? 1 : 3),
      application(count, arguments)
{
}

QtPlatform::QtPlatform(const char* program, const std::string& platform)
    : FToolkit(std::make_unique<Toolkit>(program, platform))
{
}

QtPlatform::~QtPlatform()
{
    FinishReadingFonts();
    // Qt's Wayland platform can hang for good while it closes its
    // connection: told to stop just after the main thread had prepared a
    // read for it, its event thread ends without cancelling that read, and
    // its other event thread then waits in a read of its own for ever; the
    // window has gone, the process stays. Seen with Qt 6.4 about once in
    // twenty closes on a loaded machine. On Wayland the toolkit is therefore
    // kept until the process ends, which closes the connection; its windows
    // are gone already. To go once Qt's event thread cancels a read it was
    // handed when it is told to stop.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        [[maybe_unused]] static Toolkit* keptToTheEnd = nullptr;
        keptToTheEnd = FToolkit.release();
    }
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
    if (FramesOwnWindows()) {
        QtFramedBox framed(shown, ToQString(caption), ToQString(text));
        framed.exec();
        return;
    }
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
    const std::optional<std::string> platform = qt::ChoosePlatform(program);
    if (!platform)
        return nullptr;
    qt::BeginReadingFonts();
    auto started = std::make_unique<qt::QtPlatform>(program, *platform);
    qt::FontsToolkitStarted();
    qt::InstallFontSubstitutes();
    return started;
}

} // namespace vcl::platform
