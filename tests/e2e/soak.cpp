// A soak on a real X server: the built game played with real mouse events at
// a player's pace, clicks thrown in during walks and removals and at the loss
// message, until at least KUBRO_SOAK_EVENTS pointer events (2000 by default)
// have gone in and a game has been lost; then a real close request, and the
// game must end with exit code 0. Not part of the test run: tools/soak.
#include "Boxes.h"
#include "Player.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <thread>

using namespace std::chrono_literals;

namespace e2e {
namespace {

TEST(Soak, ThousandsOfRealClicksIncludingDuringWalksAndAtTheLoss)
{
    const char* wanted = std::getenv("KUBRO_SOAK_EVENTS");
    const long target = wanted ? std::strtol(wanted, nullptr, 10) : 2000;
    const char* seedText = std::getenv("KUBRO_SOAK_SEED");
    const unsigned seed =
        seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
    std::cout << "soak: seed " << seed << ", at least " << target << " pointer events" << std::endl;
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };

    XSession x;
    const pid_t pid = x.Launch(KUBRO_EXE);
    const auto found = x.FindWindow("Кубро", 20s);
    ASSERT_TRUE(found);
    const Window win = *found;
    long events = 0, moves = 0, losses = 0, during = 0;
    // A game of random moves is lost within a few dozen; a game that goes on
    // and on has stopped dealing.
    constexpr long MostMovesInAGame = 400;
    long movesSinceLoss = 0;
    const auto click = [&](int px, int py) {
        x.ClickAt(win, px, py);
        events += 3; // motion, press, release
    };

    while (events < target || losses == 0) {
        ASSERT_TRUE(x.Running(pid)) << "the game ended by itself, seed " << seed;
        if (const auto about = x.FindWindow("О программе . . .", 0ms)) {
            // A click during a turn may land on "?".
            ASSERT_TRUE(PressReturnIn(x, *about)) << "seed " << seed;
            ASSERT_TRUE(x.WaitFor([&] { return !x.WindowExists("О программе . . ."); }, 5s));
            continue;
        }
        if (const auto loss = x.FindWindow("Ай ай ай . . .", 0ms)) {
            // A click on the board while the box is open. It goes to the
            // window manager first, which may give the window the keyboard:
            // where the keyboard is for Return is seen once it has caught up.
            click(CellX(below(10)), CellY(below(10)));
            ASSERT_TRUE(x.WindowManagerCaughtUp(5s)) << "the window manager does not answer, seed " << seed;
            ASSERT_TRUE(PressReturnIn(x, *loss)) << "seed " << seed;
            ASSERT_TRUE(x.WaitFor([&] { return !x.WindowExists("Ай ай ай . . ."); }, 5s));
            ++losses;
            movesSinceLoss = 0;
            const BoardCells fresh = ReadBoard(WaitForStill(x, win, 150ms, 5s));
            EXPECT_EQ(CountBalls(fresh), 3) << "seed " << seed << "\n" << BoardText(fresh);
            EXPECT_EQ(CountFrames(x.Capture(win)), 0) << "a click got through the box, seed " << seed;
            continue;
        }
        const Shot shot = WaitForStill(x, win, 120ms, 10s);
        if (x.WindowExists("Ай ай ай . . .") || x.WindowExists("О программе . . ."))
            continue;
        const BoardCells board = ReadBoard(shot);
        ASSERT_LT(LongestRun(board), 5) << "seed " << seed << "\n" << BoardText(board);
        ASSERT_LE(CountFrames(shot), 1) << "seed " << seed;
        const auto move = RandomMove(board, random);
        ASSERT_TRUE(move) << "seed " << seed << "\n" << BoardText(board);
        // A click during the last turn may have selected a ball already;
        // clicking that one again would drop it. Sometimes a double-click
        // selects, as an impatient player does.
        const bool selected = FramedAt(shot, move->from.row, move->from.col);
        if (!selected && below(5) == 0 && CountFrames(shot) == 0) {
            click(CellX(move->from.col), CellY(move->from.row));
            click(CellX(move->from.col), CellY(move->from.row));
        } else if (!selected) {
            click(CellX(move->from.col), CellY(move->from.row));
        }
        // Two quick clicks are one double-click, which selects the ball once.
        ASSERT_TRUE(x.WaitFor([&] { return FramedAt(x.Capture(win), move->from.row, move->from.col); }, 2s))
            << "seed " << seed;
        click(CellX(move->to.col), CellY(move->to.row));
        ++moves;
        ASSERT_LT(++movesSinceLoss, MostMovesInAGame) << "no loss in " << MostMovesInAGame << " moves, seed " << seed;
        // Clicks while the ball walks and runs vanish, at moments of the
        // turn the seed chooses.
        const int extra = below(4);
        for (int i = 0; i < extra; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10 + below(40)));
            click(below(300), below(320));
            ++during;
        }
    }
    std::cout << "soak: " << events << " pointer events, " << moves << " moves, " << during << " clicks during turns, "
              << losses << " games lost" << std::endl;
    x.RequestClose(win);
    const auto code = x.WaitExit(pid, 20s);
    ASSERT_TRUE(code) << "the game did not end after the close request";
    EXPECT_EQ(*code, 0);
}

} // namespace
} // namespace e2e
