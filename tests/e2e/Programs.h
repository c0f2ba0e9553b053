// The programs under test and how to start them: the ones this build made,
// or, when KUBRO_E2E_PROGRAMS names the folder of another build (the Windows
// one), the .exe files there, started through the runner KUBRO_E2E_RUNNER
// names (wine).
#pragma once

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

inline std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether the programs are another platform's, run through a runner.
inline bool ThroughRunner()
{
    return !Environment("KUBRO_E2E_PROGRAMS").empty();
}

// How far below the middle of the screen the programs put the centre of a
// window's frame, in pixels: none for our own; Wine centres with its own
// frame's size while openbox draws another around the window.
inline double FramedWindowDrop()
{
    return ThroughRunner() ? 0 : 0;
}

// The command line that starts the program of that name with the arguments.
inline std::vector<std::string> ProgramCommand(const std::string& name, const std::vector<std::string>& arguments = {})
{
    static const std::map<std::string, std::string> built{
        {"kubro", KUBRO_EXE},
#ifdef KUBRO_THROWS_EXCEPTION_EXE
        {"kubro_throws_exception", KUBRO_THROWS_EXCEPTION_EXE},
        {"kubro_throws_other", KUBRO_THROWS_OTHER_EXE},
#endif
    };
    std::vector<std::string> command;
    if (ThroughRunner()) {
        std::istringstream runner(Environment("KUBRO_E2E_RUNNER"));
        for (std::string word; runner >> word;)
            command.push_back(word);
        command.push_back(Environment("KUBRO_E2E_PROGRAMS") + "/" + name + ".exe");
    } else {
        command.push_back(built.at(name));
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace e2e
