// Whether the tests' windows have a close button: a page has none (closing
// its tab ends the program with nothing of it run), so the tests of a close
// request are skipped in the web build.
#pragma once

#ifdef __EMSCRIPTEN__
inline constexpr bool HasCloseButton = false;
#else
inline constexpr bool HasCloseButton = true;
#endif
inline constexpr const char* NoCloseButton = "a page has no close button: closing its tab ends the program at once";
