// The built game started in a real window, as a player starts it, with its
// first deal on the board.
#pragma once

#include "Board.h"
#include "Boxes.h"
#include "Programs.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace e2e {

// Where "?" stands in the window's header.
using facts::QuestionX;
using facts::QuestionY;

// Waits for a message box to settle where it belongs, in the middle of the
// screen within 2 pixels, and fails the test if it does not.
inline void ExpectCentredBox(XSession& x, Window box)
{
    using namespace std::chrono_literals;
    const auto settled = [&] {
        const Offset off = OffCentre(x, box);
        return std::abs(off.across) <= 2 && std::abs(off.down) <= 2;
    };
    x.WaitFor(settled, 10s);
    const Offset off = OffCentre(x, box);
    EXPECT_NEAR(off.across, 0, 2.0);
    EXPECT_NEAR(off.down, 0, 2.0);
}

class GameWindowTest : public ::testing::Test {
protected:
    static constexpr const char* Title = "Кубро";

    void SetUp() override
    {
        EndWine();
        Start({});
    }
    void TearDown() override { EndWine(); }

    // Starts the game with the arguments on its command line.
    void Start(const std::vector<std::string>& arguments)
    {
        using namespace std::chrono_literals;
        Pid = X.Launch(ProgramCommand("kubro", arguments));
        auto window = X.FindWindow(Title, 20s);
        ASSERT_TRUE(window) << "the game's window did not appear";
        Win = *window;
        // A click before the window has found its place may land elsewhere.
        ASSERT_TRUE(X.WaitFor([&] { return FramedInTheMiddle(X, Win); }, 20s))
            << "the window did not settle in the middle of the screen: its frame is " << OffCentre(X, Win).across
            << ", " << OffCentre(X, Win).down << " pixels off";
        // The first deal is on the board when the window first shows.
        ASSERT_TRUE(X.WaitFor([&] { return CountBalls(ReadBoard(X.Capture(Win))) == 3; }, 10s))
            << BoardText(ReadBoard(X.Capture(Win)));
    }

    // Moves the window to the top left of the screen, as a player drags it
    // aside, once the game has caught up with where it stands, which the hand
    // it shows over "?" tells. False when it would not go there.
    bool MoveAside()
    {
        using namespace std::chrono_literals;
        const Rect client = X.ClientRect(Win);
        X.MovePointer(client.x + 60, client.y + 8);
        const XSession::Cursor arrow = X.CurrentCursor();
        X.MovePointer(client.x + QuestionX, client.y + QuestionY);
        if (!X.WaitFor([&] { return X.CurrentCursor().pixels != arrow.pixels; }, 5s))
            return false;
        Hand = X.CurrentCursor().pixels;
        X.MoveWindow(Win, 0, 0);
        return X.WaitFor([&] { return X.FrameRect(Win).x == 0 && X.FrameRect(Win).y == 0; }, 5s);
    }

    // Whether the game has taken in whatever came to it before this call:
    // it answers the pointer's moves that follow, which nothing else paints,
    // the hand going over the score and coming back over "?" (the hand that
    // MoveAside saw). False when it does not answer.
    bool AnswersThePointer()
    {
        using namespace std::chrono_literals;
        const Rect client = X.ClientRect(Win);
        // Bounds that hold under Wine on a machine busy with the browser
        // tests beside it, where 5 s once ran out.
        X.MovePointer(client.x + 60, client.y + 8);
        if (!X.WaitFor([&] { return X.CurrentCursor().pixels != Hand; }, 15s))
            return false;
        X.MovePointer(client.x + QuestionX, client.y + QuestionY);
        return X.WaitFor([&] { return X.CurrentCursor().pixels == Hand; }, 15s);
    }

    void CloseAndExpectExitZero()
    {
        using namespace std::chrono_literals;
        X.RequestClose(Win);
        const auto code = X.WaitExit(Pid, 10s);
        ASSERT_TRUE(code) << "the game did not end after the close request";
        EXPECT_EQ(*code, 0);
        EXPECT_FALSE(X.WindowExists(Title));
    }

    XSession X;
    pid_t Pid = -1;
    Window Win = 0;
    // The pointer over "?", once MoveAside has seen it.
    std::vector<unsigned long> Hand;
};

} // namespace e2e
