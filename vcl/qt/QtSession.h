// Which of the toolkit's window systems the program starts on in the
// desktop session it finds: X11, XWayland or Wayland itself.
#pragma once

#include <optional>
#include <string>

namespace vcl::qt {

// The toolkit's platform to start on: empty when the player's own
// QT_QPA_PLATFORM decides it; nothing, the reason told on standard error
// in one line, when no display of any kind can be reached.
std::optional<std::string> ChoosePlatform(const char* program);

} // namespace vcl::qt
