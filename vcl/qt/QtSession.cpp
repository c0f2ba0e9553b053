// Choosing the toolkit's window system from the session: what can be
// reached, and how the Wayland compositor scales its screens.
#include "QtSession.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace vcl::qt {
namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool XReachable(const char* display)
{
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

struct WaylandScreens {
    bool reachable = false;
    int largestScale = 1;
};

// The scale the compositor gives each of its outputs, as a client that
// asks sees it once the compositor has answered.
WaylandScreens LookAtWayland(const char* name)
{
    // The client library would complain on its own of a missing folder.
    if (name[0] != '/' && !Variable("XDG_RUNTIME_DIR"))
        return {};
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(wl_display_connect(nullptr),
                                                                                wl_display_disconnect);
    if (!display)
        return {};
    struct Seen {
        std::vector<wl_output*> outputs;
        int largestScale = 1;
    } seen;
    static const wl_output_listener outputListener{
        [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*, int32_t) {},
        [](void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {},
        [](void*, wl_output*) {},
        [](void* data, wl_output*, int32_t scale) {
            auto& seen = *static_cast<Seen*>(data);
            seen.largestScale = std::max(seen.largestScale, static_cast<int>(scale));
        },
    };
    static const wl_registry_listener registryListener{
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
            // An output tells its scale from version 2 on.
            if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2)
                return;
            auto& seen = *static_cast<Seen*>(data);
            auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
            wl_output_add_listener(output, &outputListener, data);
            seen.outputs.push_back(output);
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &registryListener, &seen);
    // The first answer names the outputs, the second their properties.
    const bool answered = wl_display_roundtrip(display.get()) >= 0 && wl_display_roundtrip(display.get()) >= 0;
    for (wl_output* output : seen.outputs)
        wl_output_destroy(output);
    wl_registry_destroy(registry);
    return {answered, seen.largestScale};
}

} // namespace

std::optional<std::string> ChoosePlatform(const char* program)
{
    if (const char* own = Variable("QT_QPA_PLATFORM")) {
        // The player's choice stands; only X's absence is told plainly,
        // where the toolkit would abort.
        const char* display = Variable("DISPLAY");
        if (std::strncmp(own, "xcb", 3) != 0 || (display && XReachable(display)))
            return std::string();
        std::fprintf(stderr, "%s: no display: QT_QPA_PLATFORM is %s, and %s\n", program, own,
                     display ? "the X display cannot be reached" : "DISPLAY is not set");
        return std::nullopt;
    }
    const char* x = Variable("DISPLAY");
    const char* wayland = Variable("WAYLAND_DISPLAY");
    if (!x && !wayland) {
        std::fprintf(stderr,
                     "%s: no display: neither WAYLAND_DISPLAY nor DISPLAY is set; start it inside a graphical "
                     "session\n",
                     program);
        return std::nullopt;
    }
    const bool xReachable = x && XReachable(x);
    const WaylandScreens screens = wayland ? LookAtWayland(wayland) : WaylandScreens{};
    // Only on X, XWayland included, may a program place its window: there
    // it stands in the middle of the screen. A compositor that scales its
    // screens stretches XWayland's windows, though, blurring the balls,
    // while a Wayland client draws at the screen's scale: there the sharp
    // board weighs more than the window's place.
    if (xReachable && (!screens.reachable || screens.largestScale == 1))
        return std::string("xcb");
    if (screens.reachable)
        return std::string(xReachable ? "wayland;xcb" : "wayland");
    if (x && wayland)
        std::fprintf(stderr, "%s: no display: cannot connect to the Wayland display %s nor to the X display %s\n",
                     program, wayland, x);
    else if (wayland)
        std::fprintf(stderr, "%s: no display: cannot connect to the Wayland display %s\n", program, wayland);
    else
        std::fprintf(stderr, "%s: no display: cannot connect to the X display %s\n", program, x);
    return std::nullopt;
}

} // namespace vcl::qt
