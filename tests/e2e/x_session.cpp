// Holds an X server with a window manager that manages windows, for programs
// that start their own windows rather than being driven from here (the
// Windows build's tests under Wine): prints the display's name, then keeps
// the session until SIGTERM, SIGINT or SIGHUP, and ends it.
#include "XSession.h"

#include <csignal>
#include <cstdio>
#include <exception>

int main()
{
    try {
        // Room for the game's window at 300 %.
        const e2e::XSession session(1400, 1100);
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&ending, signal);
        // Held, not handled: the session's destructor ends the server.
        sigprocmask(SIG_BLOCK, &ending, nullptr);
        std::printf("%s\n", session.DisplayName().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&ending, &received);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "x_session: %s\n", error.what());
        return 1;
    }
}
