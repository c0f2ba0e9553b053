// The Qt backend's platform: start-up on the window system chosen, the event
// loop, message boxes, text metrics and the program's pictures.
#include "QtPlatform.h"

#include "QtCentring.h"
#include "QtConvert.h"
#include "QtFonts.h"
#include "QtFrame.h"
#include "QtSession.h"
#include "QtWindow.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QMessageBox>
#include <QToolTip>
#include <QPixmap>
#include <QScreen>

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

QImage ReadImage(const platform::Text& name)
{
    // Read as the PNG it is: left to guess, the toolkit loads every image
    // format plugin to find out.
    QImageReader reader(QStringLiteral(":/") + ToQString(name), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon IconFrom(const platform::Text& name)
{
    return QIcon(QPixmap::fromImage(ReadImage(name)));
}

QtPlatform::QtPlatform(const char* program, const std::string& platform)
    : FProgram(program), FOption("-platform"), FPlatform(platform),
      FArguments{FProgram.data(), FOption.data(), FPlatform.data(), nullptr}, FCount(platform.empty() ? 1 : 3),
      FToolkit(FCount, FArguments)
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
    const QFontMetrics metrics(ToQFont(font));
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

platform::Pixels QtPlatform::ReadPicture(const platform::Text& name)
{
    const QImage image = ReadImage(name).convertToFormat(QImage::Format_ARGB32);
    platform::Pixels pixels{image.width(), image.height(), {}};
    pixels.argb.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        pixels.argb.insert(pixels.argb.end(), line, line + image.width());
    }
    return pixels;
}

void QtPlatform::SetApplicationIcon(const platform::Text& name)
{
    QApplication::setWindowIcon(IconFrom(name));
}

platform::Text QtPlatform::ProgramName() const
{
    return FromQString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

double QtPlatform::PixelRatio() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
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
