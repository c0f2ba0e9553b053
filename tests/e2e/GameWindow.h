// The built game started in a real window, as a player starts it, with its
// first deal on the board.
#pragma once

#include "Board.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {

class GameWindowTest : public ::testing::Test {
protected:
    static constexpr const char* Title = "Кубро";

    void SetUp() override
    {
        using namespace std::chrono_literals;
        Pid = X.Launch(KUBRO_EXE);
        auto window = X.FindWindow(Title, 20s);
        ASSERT_TRUE(window) << "the game's window did not appear";
        Win = *window;
        // The first deal is on the board when the window first shows.
        ASSERT_TRUE(X.WaitFor([&] { return CountBalls(ReadBoard(X.Capture(Win))) == 3; }, 5s))
            << BoardText(ReadBoard(X.Capture(Win)));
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
};

} // namespace e2e
