// Basic types and run-time helpers the game code relies on: text, errors,
// number conversions, the pause of an animation step and the random generator.
#pragma once

#include <cstdint>
#include <string>

// Text is Unicode throughout, as UTF-16 like the toolkit underneath.
using String = std::u16string;

class TObject {
public:
    virtual ~TObject() = default;
};

// The root of the errors shown in the exception box.
class Exception {
public:
    explicit Exception(String message) : Message(std::move(message)) {}
    virtual ~Exception() = default;
    String Message;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

String IntToStr(int value);
// Throws EConvertError unless the whole text is a decimal integer that fits.
int StrToInt(const String& text);

// Blocks the calling thread for the given number of milliseconds.
void Sleep(unsigned milliseconds);

// The run-time generator: one sequence for the whole program run.
void RandSeed(std::uint32_t seed);
// The next value of the sequence, 0 to 2^31 - 1.
int RandNext();
// Whole seconds since 1 January 1970, 00:00 UTC.
std::int64_t CalendarSeconds();
