#include "Entry.h"

#include "Forms.h"
#include "Fonts.h"

#include <QApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

} // namespace

int VclMain(int argc, char** argv, int (*winMain)())
{
    if (!DisplayReachable(argc > 0 ? argv[0] : "program"))
        return 1;
    BeginReadingFonts();
    QApplication toolkit(argc, argv);
    FontsToolkitStarted();
    InstallFontSubstitutes();
    int result = 0;
    {
        TApplication application;
        result = winMain();
    }
    FinishReadingFonts();
    return result;
}
