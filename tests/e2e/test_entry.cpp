// The program's entry with a main window that cannot be built: what escapes
// is shown in the stop box, with its text when it is one of ours and with
// none otherwise, and the program still ends with exit code 0.
#include "Boxes.h"
#include "Programs.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace e2e {
namespace {

TEST(ProgramEntry, ShowsWhatEscapesInTheStopBoxAndEndsWithZero)
{
    const struct {
        const char* program;
        int lines;
    } cases[] = {
        {"kubro_throws_exception", 1}, // "Нет картинок."
        {"kubro_throws_other", 0},     // no text at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EndWine();
        XSession x;
        const pid_t pid = x.Launch(ProgramCommand(c.program));
        // The box's caption is the application's title: the program's name.
        const auto box = x.FindWindow(c.program, 20s);
        ASSERT_TRUE(box) << "no exception box";
        EXPECT_FALSE(x.WindowExists("Кубро")) << "the window that failed to build is shown";
        const Shot shown = PaintedBox(x, *box);
        EXPECT_TRUE(ShowsIcon(shown)) << "no icon in the box";
        EXPECT_EQ(TextLines(shown), c.lines);
        ASSERT_TRUE(PressReturnIn(x, *box)) << "the box never took the keyboard";
        const auto code = x.WaitExit(pid, 10s);
        ASSERT_TRUE(code) << "the program did not end after the box";
        EXPECT_EQ(*code, 0);
        EndWine();
    }
}

} // namespace
} // namespace e2e
