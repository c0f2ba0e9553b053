// The Windows build under Wine: a late answer of the window manager, sent as
// a window manager sends its answers, is put right by the program, which
// says so each time. The day Wine stops taking such an answer for its own
// these fail, and the program's work-around for it can go.
#include "GameWindow.h"

#include <fstream>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr const char* AboutTitle = "О программе . . .";

// How often the programs this test started have said they put this right.
int TimesPutRight(const std::string& what)
{
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::ifstream output(RecordFolder() + "/" + RecordName(test.test_suite_name(), test.name()) + ".output.txt");
    const std::string said = "late answer of the window manager put right: " + what;
    int times = 0;
    for (std::string line; std::getline(output, line);)
        times += line.find(said) != std::string::npos;
    return times;
}

class LateAnswerTest : public GameWindowTest {
protected:
    void SetUp() override
    {
        if (!UnderWine())
            GTEST_SKIP() << "only the Windows build, under Wine, needs late answers put right";
        GameWindowTest::SetUp();
    }

    bool SizeIs(Window window, const Rect& size)
    {
        const Rect now = X.ClientRect(window);
        return now.width == size.width && now.height == size.height;
    }
};

TEST_F(LateAnswerTest, TheWindowTakesItsSizeBackAndTheAboutBoxItsLayout)
{
    const Rect client = X.ClientRect(Win);
    X.AnswerWithSize(Win, client.width + 40, client.height + 30);
    ASSERT_TRUE(X.WaitFor([&] { return TimesPutRight("a window's size taken back") >= 1; }, 10s))
        << "the window did not take its size back: Wine may no longer take the answer for its own";
    EXPECT_TRUE(X.WaitFor([&] { return SizeIs(Win, client); }, 10s));

    X.ClickAt(Win, QuestionX, QuestionY);
    const auto about = X.FindWindow(AboutTitle, 10s);
    ASSERT_TRUE(about) << "no About box";
    ExpectCentredBox(X, *about);
    const Rect laidOut = X.ClientRect(*about);
    // About as large as the dialog a box is made from.
    X.AnswerWithSize(*about, laidOut.width + 90, laidOut.height + 170);
    ASSERT_TRUE(X.WaitFor([&] { return TimesPutRight("a message box's layout kept") >= 1; }, 10s))
        << "the box did not take its layout back: Wine may no longer take the answer for its own";
    EXPECT_TRUE(X.WaitFor([&] { return SizeIs(*about, laidOut); }, 10s));
    ExpectCentredBox(X, *about);

    ASSERT_TRUE(PressReturnIn(X, *about)) << "the box never took the keyboard";
    EXPECT_TRUE(X.WaitFor([&] { return !X.WindowExists(AboutTitle); }, 5s)) << "the box stayed open";
    CloseAndExpectExitZero();
}

} // namespace
} // namespace e2e
