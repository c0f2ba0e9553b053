// Message boxes and pauses: a box paints the windows first, disables them
// while its own loop runs, and gives them back when it closes; a pause takes
// its time and handles nothing.
#include "Probe.h"

#include <gtest/gtest-spi.h>

#include <stdexcept>

namespace seam {
namespace {

using Kind = Reported::Kind;
using platform::BoxIcon;
using platform::Current;
namespace testing = platform::testing;

// What a test may throw inside a box: an exception of the library's, and
// anything else.
void ThrowALibrarysException(const testing::Box&)
{
    throw std::runtime_error("thrown inside");
}

void ThrowSomethingElse(const testing::Box&)
{
    throw 42;
}

TEST_F(SeamTest, ABoxDisablesEveryWindowWhileItsOwnLoopRunsAndGivesThemBackWhenClosed)
{
    Show();
    // One window serves all four rounds, so the log is cleared at the start of each.
    for (const BoxIcon icon : {BoxIcon::Information, BoxIcon::Question, BoxIcon::Stop, BoxIcon::None}) {
        SCOPED_TRACE(static_cast<int>(icon));
        Listener.Log.clear();
        const Area marked{10, 10, 50, 50};
        // Nothing handles messages between this and ShowBox, so the paint is still due when the
        // box is asked for.
        Window->Invalidate(marked);
        std::vector<testing::Box> seen;
        bool paintedFirst = false;
        std::vector<Click> clicksThrough;
        {
            // Set up before ShowBox, which returns only when the box has closed; the callback is
            // where the test can act while it is open.
            const auto watch = WatchBoxes([&](const testing::Box& box) {
                seen.push_back(box);
                // Taken inside the callback, since after ShowBox returns the log could not tell a
                // paint before the box from one after it.
                paintedFirst = Cover(Listener.Painted(), marked);
                testing::Press(*Window, 30, 30);
                testing::Release(*Window, 30, 30);
                clicksThrough = Listener.Clicks();
            });
            Current().ShowBox(u"текст\nвторая строка", u"заголовок", icon);
        }
        // Fatal, because the checks below read seen[0].
        ASSERT_EQ(seen.size(), 1u) << "the box was not seen open, or more than one";
        EXPECT_EQ(seen[0].caption, u"заголовок");
        EXPECT_EQ(seen[0].text, u"текст\nвторая строка");
        EXPECT_EQ(seen[0].icon, icon);
        EXPECT_EQ(seen[0].buttons, std::vector<Text>{u"OK"});
        EXPECT_TRUE(seen[0].modal) << "a window of the program was not disabled";
        EXPECT_TRUE(paintedFirst) << "the window was not painted before the box opened";
        EXPECT_TRUE(clicksThrough.empty()) << "a click reached the window behind the box";
        // Taken by the window again once the box has gone.
        testing::Press(*Window, 30, 30);
        testing::Release(*Window, 30, 30);
        // The log has not been cleared since the box, so exactly one press and one release also
        // shows that the clicks sent behind it were not kept and delivered late.
        EXPECT_EQ(Listener.Clicks(), (std::vector<Click>{{Kind::Pressed, 30, 30}, {Kind::Released, 30, 30}}));
    }
}

TEST_F(SeamTest, NoHintShowsWhileABoxIsOpen)
{
    Listener.HintArea = {0, 0, Width, Height};
    Listener.Hint = u"Подсказка";
    Show();
    // Shows first that the hint does appear without a box, or its absence later would prove
    // nothing.
    ASSERT_EQ(testing::HintShown(*Window, 30, 30), u"Подсказка");
    // Differs from the empty text expected below, so a callback that never ran fails the test.
    Text during = u"not asked";
    {
        const auto watch = WatchBoxes([&](const testing::Box&) { during = testing::HintShown(*Window, 40, 40); });
        Current().ShowBox(u"текст", u"заголовок", BoxIcon::Information);
    }
    EXPECT_EQ(during, u"");
    EXPECT_EQ(testing::HintShown(*Window, 30, 30), u"Подсказка");
}

TEST_F(SeamTest, WhatATestThrowsInsideABoxIsItsFailureToldAndTheBoxClosesAsEver)
{
    Show();
    // The box's loop is the platform's, which it may not cross: it would end
    // the program there, or leave the box open.
    EXPECT_NONFATAL_FAILURE(
        {
            const auto watch = WatchBoxes(ThrowALibrarysException);
            Current().ShowBox(u"текст", u"заголовок", BoxIcon::Information);
        },
        "inside the box: thrown inside");
    EXPECT_NONFATAL_FAILURE(
        {
            const auto watch = WatchBoxes(ThrowSomethingElse);
            Current().ShowBox(u"текст", u"заголовок", BoxIcon::Information);
        },
        "inside the box: something that is no exception was thrown");
}

TEST_F(SeamTest, APauseTakesAtLeastItsTimeAndHandlesNothing)
{
    Show();
    Window->Invalidate({0, 0, 40, 40});
    // With the invalidated area, this leaves both a paint and a click waiting through the two
    // pauses.
    testing::QueueClick(*Window, 30, 30);
    for (const unsigned milliseconds : {1u, 40u}) {
        const auto began = testing::Clock();
        Current().Pause(milliseconds);
        EXPECT_GE((testing::Clock() - began).count(), milliseconds);
    }
    EXPECT_TRUE(Listener.Log.empty()) << "something was handled during a pause";
    // Shows that the click was only held back by the pauses, not lost; Clicks() leaves out the
    // paint that is logged as well.
    Current().HandleWaitingMessages();
    EXPECT_EQ(Listener.Clicks(), (std::vector<Click>{{Kind::Pressed, 30, 30}, {Kind::Released, 30, 30}}));
}

} // namespace
} // namespace seam
