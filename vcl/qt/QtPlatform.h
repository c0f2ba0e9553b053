// The Qt backend: the toolkit's application, its event loop and message
// boxes, text measured with its fonts, and pictures from its resources.
#pragma once

#include "vcl/Platform.h"

#include <QApplication>

#include <memory>
#include <string>

namespace vcl::qt {

class QtPlatform : public platform::Platform {
public:
    // The toolkit gets the program's path alone, and the platform chosen
    // for it where one is: the program reads no command line, and none of
    // the toolkit's own options (-qwindowtitle, -reverse, -platform...) may
    // change what the player sees.
    explicit QtPlatform(const char* program, const std::string& platform = {});
    ~QtPlatform() override;

    std::unique_ptr<platform::Window> OpenWindow(const platform::WindowStyle& style,
                                                 platform::WindowListener& listener) override;
    void HandleNextMessage() override;
    void HandleWaitingMessages() override;
    void WakeUp() override;
    void Pause(unsigned milliseconds) override;
    void ShowBox(const platform::Text& text, const platform::Text& caption, platform::BoxIcon icon) override;
    platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font) override;
    platform::Pixels ReadPicture(const platform::Text& name) override;
    void SetApplicationIcon(const platform::Text& name) override;
    platform::Text ProgramName() const override;

private:
    // The toolkit's application with the command line it keeps for as long
    // as it runs.
    struct Toolkit {
        Toolkit(const char* program, const std::string& platform);
        std::string program, option, platform;
        char* arguments[4] = {program.data(), option.data(), platform.data(), nullptr};
        int count;
        QApplication application;
    };
    std::unique_ptr<Toolkit> FToolkit;
};

} // namespace vcl::qt
