// The built game in a real window on a real X server, used with real mouse
// events: the window's size and place, the first deal, the header, the hint,
// the About box and the end.
#include "GameWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace e2e {
namespace {

const std::string Game = KUBRO_EXE;
const std::string Title = "Кубро";

using WindowTest = GameWindowTest;

TEST_F(WindowTest, OpensCentredAtItsFixedSizeWithThreeBallsUnderTheGreenHeader)
{
    const Rect client = X.ClientRect(Win);
    EXPECT_EQ(client.width, 300);
    EXPECT_EQ(client.height, 320);

    // The frame, not just the client area, sits in the middle of the screen.
    const auto extents = X.FrameExtents(Win);
    ASSERT_EQ(extents.size(), 4u);
    const Rect screen = X.ScreenRect();
    const int frameLeft = client.x - static_cast<int>(extents[0]);
    const int frameTop = client.y - static_cast<int>(extents[2]);
    const int frameWidth = client.width + static_cast<int>(extents[0] + extents[1]);
    const int frameHeight = client.height + static_cast<int>(extents[2] + extents[3]);
    EXPECT_NEAR(frameLeft + frameWidth / 2.0, screen.width / 2.0, 1.0);
    EXPECT_NEAR(frameTop + frameHeight / 2.0, screen.height / 2.0, 1.0);

    const Shot shot = X.Capture(Win);
    int green = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x)
            green += shot.At(x, y) == Rgb{192, 220, 192};
    EXPECT_GT(green, 300 * 20 * 3 / 4) << "the header strip shows the window's colour";
    // Navy text of "Очки:" at the left, maroon of the score next to it.
    bool navy = false, maroon = false;
    for (int y = 0; y < 20; ++y) {
        for (int x = 8; x < 46; ++x)
            navy = navy || (shot.At(x, y).b > 100 && shot.At(x, y).r < 80 && shot.At(x, y).g < 80);
        for (int x = 48; x < 81; ++x)
            maroon = maroon || (shot.At(x, y).r > 100 && shot.At(x, y).g < 80 && shot.At(x, y).b < 80);
    }
    EXPECT_TRUE(navy);
    EXPECT_TRUE(maroon);
    EXPECT_EQ(CountFrames(shot), 0);
    if (const char* path = std::getenv("KUBRO_SCREENSHOT")) {
        EXPECT_TRUE(shot.SavePng(path));
    }

    // Neither resizing nor maximising is offered; minimising is.
    const auto [smallest, largest] = X.SizeLimits(Win);
    EXPECT_EQ(smallest.width, 300);
    EXPECT_EQ(smallest.height, 320);
    EXPECT_EQ(largest.width, 300);
    EXPECT_EQ(largest.height, 320);
    const auto actions = X.AllowedActions(Win);
    EXPECT_TRUE(std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_MINIMIZE") != actions.end());
    for (const char* never : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_TRUE(std::find(actions.begin(), actions.end(), never) == actions.end()) << never;
    CloseAndExpectExitZero();
}

TEST_F(WindowTest, TheQuestionMarkShowsItsHintAndTheAboutBoxWhichBlocksTheBoard)
{
    const Rect client = X.ClientRect(Win);
    X.MovePointer(client.x + 291, client.y + 9);
    EXPECT_TRUE(X.FindToolTip(5s)) << "no hint over \"?\"";

    // A ball to click while the box is open.
    const BoardCells board = ReadBoard(X.Capture(Win));
    int ballRow = -1, ballCol = -1;
    for (int row = 0; row < 10 && ballRow < 0; ++row)
        for (int col = 0; col < 10; ++col)
            if (board[row][col] != 0) {
                ballRow = row;
                ballCol = col;
                break;
            }
    ASSERT_GE(ballRow, 0);

    X.ClickAt(Win, 291, 9);
    const auto about = X.FindWindow("О программе . . .", 5s);
    ASSERT_TRUE(about) << "no About box";
    const Rect box = X.ClientRect(*about);
    const Rect screen = X.ScreenRect();
    EXPECT_NEAR(box.x + box.width / 2.0, screen.width / 2.0, 40);
    EXPECT_NEAR(box.y + box.height / 2.0, screen.height / 2.0, 60);

    // The box is open: the board and the "?" take no clicks.
    X.ClickAt(Win, CellX(ballCol), CellY(ballRow));
    X.ClickAt(Win, 291, 9);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(CountFrames(X.Capture(Win)), 0);

    X.Key("Return");
    EXPECT_TRUE(X.WaitFor([&] { return !X.WindowExists("О программе . . ."); }, 5s)) << "the box stayed open";
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(X.WindowExists("О программе . . .")) << "a second box opened";
    const Shot after = X.Capture(Win);
    EXPECT_EQ(ReadBoard(after), board) << "the game changed while the box was open";
    EXPECT_EQ(CountFrames(after), 0);

    // Once it is closed the board answers again.
    X.ClickAt(Win, CellX(ballCol), CellY(ballRow));
    EXPECT_TRUE(X.WaitFor([&] { return FramedAt(X.Capture(Win), ballRow, ballCol); }, 5s));
    CloseAndExpectExitZero();
}

TEST(NoDisplay, TheGameSaysSoInOneLineAndFails)
{
    const std::string err = ::testing::TempDir() + "kubro-no-display.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + Game + " 2>" + err;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    const std::string said = text.str();
    EXPECT_NE(said.find("display"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
} // namespace e2e
