// For the backends' halves of the seam for tests: what a call writes to the
// standard error while this lives, caught in a file of its own instead.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace vcl::platform {

class CapturedStandardError {
public:
    CapturedStandardError() : FFile(std::tmpfile())
    {
        std::fflush(stderr);
        FSaved = FFile ? dup(STDERR_FILENO) : -1;
        if (FSaved < 0 || dup2(fileno(FFile), STDERR_FILENO) < 0)
            throw std::runtime_error("cannot catch the standard error");
    }
    ~CapturedStandardError()
    {
        Restore();
        std::fclose(FFile);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // What was written, the standard error given back.
    std::string Text()
    {
        Restore();
        std::string text;
        std::rewind(FFile);
        for (int c = std::fgetc(FFile); c != EOF; c = std::fgetc(FFile))
            text += static_cast<char>(c);
        return text;
    }

private:
    void Restore()
    {
        if (FSaved < 0)
            return;
        std::fflush(stderr);
        dup2(FSaved, STDERR_FILENO);
        close(FSaved);
        FSaved = -1;
    }

    std::FILE* FFile;
    int FSaved = -1;
};

} // namespace vcl::platform
