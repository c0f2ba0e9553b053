// The programs under test and how to start them: the ones this build made,
// or, when KUBRO_E2E_WINDOWS_PROGRAMS names the folder of the Windows build,
// the .exe files there, run by Wine in the prefix WINEPREFIX names.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace e2e {

inline std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether the programs are the Windows build's, run by Wine.
inline bool UnderWine()
{
    return !Environment("KUBRO_E2E_WINDOWS_PROGRAMS").empty();
}

// The folder of the build under test that keeps each test's record.
inline std::string RecordFolder()
{
    return (UnderWine() ? Environment("KUBRO_E2E_WINDOWS_PROGRAMS") : std::string(KUBRO_BUILD_DIR)) + "/test-records";
}

// A test's name as a file's: Suite.Test, with what a file name cannot hold
// (the slashes of parameterised tests) made dashes.
inline std::string RecordName(std::string suite, std::string test)
{
    std::string name = suite + "." + test;
    for (char& c : name)
        if (c == '/')
            c = '-';
    return name;
}

// Ends Wine's server for the prefix and every program of the prefix with
// it: a test starts on an X server of its own, and Wine's processes from the
// last one would still talk to the old one.
inline void EndWine()
{
    if (!UnderWine())
        return;
    const int ended = std::system("wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1");
    (void)ended; // there may have been none
}

// The command line that starts the program of that name with the arguments.
inline std::vector<std::string> ProgramCommand(const std::string& name, const std::vector<std::string>& arguments = {})
{
    static const std::map<std::string, std::string> built{
#ifdef KUBRO_INSTALLED_EXE
        // The package's program unpacked, or, once apt has installed the
        // package, where it put it.
        {"kubro", Environment("KUBRO_PACKAGE_INSTALLED").empty() ? KUBRO_EXE : KUBRO_INSTALLED_EXE},
#else
        {"kubro", KUBRO_EXE},
#endif
#ifdef KUBRO_THROWS_EXCEPTION_EXE
        {"kubro_throws_exception", KUBRO_THROWS_EXCEPTION_EXE},
        {"kubro_throws_other", KUBRO_THROWS_OTHER_EXE},
#endif
    };
    std::vector<std::string> command;
    if (UnderWine()) {
        command.push_back("wine");
        command.push_back(Environment("KUBRO_E2E_WINDOWS_PROGRAMS") + "/" + name + ".exe");
    } else {
        command.push_back(built.at(name));
    }
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace e2e
