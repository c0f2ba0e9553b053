// Text conversions, the animation pause and the run-time generator.
#include "System.h"

#include "Platform.h"
#include "TestHooks.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

// Converts between numbers and UTF-16 text, pauses the thread, and hands out random values and the
// calendar time. Sleep and RandNext ask the test hooks first; the real pause or generator runs
// only when the hook is empty. RandSeed and RandNext share one generator.
String IntToStr(int value)
{
    const std::string digits = std::to_string(value);
    return String(digits.begin(), digits.end());
}

int StrToInt(const String& text)
{
    const auto fail = [&text] { return EConvertError(u"'" + text + u"' is not a valid integer value"); };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    if (i == text.size())
        throw fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            throw fail();
        value = value * 10 + (text[i] - u'0');
        // Checked after each digit, so value stays far below overflow however long the text. The
        // limit is one above the largest int to let -2147483648 through; without the minus sign,
        // the check after the loop rejects it.
        if (value > 2147483648LL)
            throw fail();
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        throw fail();
    return static_cast<int>(value);
}

void Sleep(unsigned milliseconds)
{
    if (vcl::hooks::sleep) {
        vcl::hooks::sleep(milliseconds);
        return;
    }
    // The platform decides how a program may block: a page must hand the
    // browser its thread back.
    if (vcl::platform::RunningPlatform()) {
        vcl::platform::Current().Pause(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}
}

void RandSeed(std::uint32_t seed)
{
    Generator().seed(seed);
}

int RandNext()
{
    if (vcl::hooks::random)
        return vcl::hooks::random();
    // Dropping one of the 32 bits keeps the result non-negative in an int: 4294967295 becomes
    // 2147483647.
    return static_cast<int>(Generator()() >> 1);
}

std::int64_t CalendarSeconds()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}
