// The built game in a real window on a real X server, used with real mouse
// events: the window's size and place, the first deal, the header, the hint
// and the hand over "?", the About box, the command line and the end.
#include "Boxes.h"
#include "GameWindow.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

using namespace std::chrono_literals;

namespace e2e {
namespace {

const std::string Title = "Кубро";
const std::string AboutTitle = "О программе . . .";

using WindowTest = GameWindowTest;

// The first cell of the board that holds a ball.
Cell FirstBall(const BoardCells& board)
{
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col)
            if (board[row][col] != 0)
                return {row, col};
    return {-1, -1};
}

// The window's client area is 300 x 320 and its frame, not just the client
// area, sits in the middle of the screen.
void ExpectCentredAtItsSize(XSession& x, Window window)
{
    const Rect client = x.ClientRect(window);
    EXPECT_EQ(client.width, 300);
    EXPECT_EQ(client.height, 320);
    const Offset off = OffCentre(x, window);
    EXPECT_NEAR(off.across, 0, 1.0);
    EXPECT_NEAR(off.down, 0, 1.0);
}

TEST_F(WindowTest, OpensCentredAtItsFixedSizeWithThreeBallsUnderTheGreenHeader)
{
    ExpectCentredAtItsSize(X, Win);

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

TEST_F(WindowTest, StaysWhereThePlayerMovesIt)
{
    // Soon after it opens, before anything has made it paint again.
    ASSERT_TRUE(MoveAside()) << "the window did not move";
    // Whatever the game asked of the window manager as it took in the move,
    // the window manager has carried out once it has caught up after the
    // game's answer to the pointer. (A window gone back is no longer under
    // the pointer, to answer it.)
    const bool answered = AnswersThePointer();
    ASSERT_TRUE(X.WindowManagerCaughtUp(5s)) << "the window manager does not answer";
    EXPECT_EQ(X.FrameRect(Win).x, 0) << "the window went back";
    EXPECT_EQ(X.FrameRect(Win).y, 0) << "the window went back";
    ASSERT_TRUE(answered) << "the game does not answer the pointer after the move";
    CloseAndExpectExitZero();
}

TEST_F(WindowTest, OnlyTheQuestionMarkShowsAHintAndTheHand)
{
    const Rect client = X.ClientRect(Win);
    const Cell ball = FirstBall(ReadBoard(X.Capture(Win)));
    const auto shown = [&] { return X.CurrentCursor().pixels; };
    // Over "?" the hint shows after a rest, the game's answer to the
    // pointer's coming, and the pointer it shows there by then.
    X.MovePointer(client.x + QuestionX, client.y + QuestionY);
    ASSERT_TRUE(X.FindToolTip(Win, 5s)) << "no hint over \"?\"";
    const XSession::Cursor overQuestion = X.CurrentCursor();
    if (!overQuestion.name.empty()) {
        EXPECT_TRUE(overQuestion.name.find("hand") != std::string::npos
                    || overQuestion.name.find("pointer") != std::string::npos)
            << overQuestion.name;
    }

    // Over the score the game answers with another pointer, and the hint
    // goes; none comes while the pointer rests there a player's while, three
    // times the hint's delay, from when the game took it in.
    X.MovePointer(client.x + 60, client.y + 8);
    ASSERT_TRUE(X.WaitFor([&] { return shown() != overQuestion.pixels; }, 5s)) << "the hand stayed over the score";
    const auto overScore = shown();
    ASSERT_TRUE(X.WaitFor([&] { return !X.FindToolTip(Win, 0ms); }, 5s)) << "the hint stayed over the score";
    EXPECT_FALSE(X.FindToolTip(Win, 1500ms)) << "a hint over the score";

    // Over the board, which the pointer reaches from "?" so that the game's
    // answer shows: the score's pointer.
    X.MovePointer(client.x + QuestionX, client.y + QuestionY);
    ASSERT_TRUE(X.WaitFor([&] { return shown() == overQuestion.pixels; }, 5s)) << "no hand over \"?\" again";
    X.MovePointer(client.x + CellX(ball.col), client.y + CellY(ball.row));
    ASSERT_TRUE(X.WaitFor([&] { return shown() != overQuestion.pixels; }, 5s)) << "the hand stayed over the board";
    EXPECT_EQ(shown(), overScore) << "the pointer over the score is not the board's";
    CloseAndExpectExitZero();
}

TEST_F(WindowTest, TheAboutBoxSaysWhoMadeTheGameInTheMiddleAndBlocksTheBoardAndCloseRequests)
{
    // The box comes up in the middle of the screen; with the window aside a
    // click on the board cannot land on the box's button.
    ASSERT_TRUE(MoveAside()) << "the window did not move aside";
    const BoardCells board = ReadBoard(X.Capture(Win));
    const Cell ball = FirstBall(board);
    ASSERT_GE(ball.row, 0);

    X.ClickAt(Win, QuestionX, QuestionY);
    const auto about = X.FindWindow(AboutTitle, 10s);
    ASSERT_TRUE(about) << "no About box";
    ExpectCentredBox(X, *about);
    const Shot shown = PaintedBox(X, *about);
    EXPECT_TRUE(ShowsIcon(shown)) << "no icon in the box";
    EXPECT_EQ(TextLines(shown), 2) << "the game's name, then the credit line";

    // The box is open: the board, the "?" and the close button do nothing.
    // Return, which closes the box, comes after them, and so does the click
    // on the ball after that: the game has taken them in once it frames the
    // ball, and had any of them reached it, the ball would lose the frame
    // the first click gave it, a second box would stand in the way, or the
    // game would be gone. A press goes to the window manager first, which
    // may give the window clicked the keyboard: where the keyboard is for
    // Return is seen once it has caught up.
    for (const auto& [x, y] : {std::pair{CellX(ball.col), CellY(ball.row)}, std::pair{QuestionX, QuestionY}}) {
        X.ClickAt(Win, x, y);
        ASSERT_TRUE(X.WindowManagerCaughtUp(5s)) << "the window manager does not answer";
    }
    X.RequestClose(Win);
    ASSERT_TRUE(PressReturnIn(X, *about)) << "the box never took the keyboard";
    EXPECT_TRUE(X.WaitFor([&] { return !X.WindowExists(AboutTitle); }, 5s)) << "the box stayed open";
    EXPECT_TRUE(X.WaitFor([&] { return X.ActiveWindow() == Win; }, 5s)) << "the main window is not active again";

    // Once it is closed the board answers again.
    X.ClickAt(Win, CellX(ball.col), CellY(ball.row));
    EXPECT_TRUE(X.WaitFor([&] { return FramedAt(X.Capture(Win), ball.row, ball.col); }, 5s))
        << "the ball clicked after the box is not framed";
    EXPECT_TRUE(X.Running(Pid)) << "the close request went through the box";
    EXPECT_FALSE(X.WindowExists(AboutTitle)) << "a second box opened";
    const Shot after = X.Capture(Win);
    EXPECT_EQ(ReadBoard(after), board) << "the game changed while the box was open";
    EXPECT_EQ(CountFrames(after), 1);
    CloseAndExpectExitZero();
}

TEST_F(WindowTest, AFastDoubleClickOnTheQuestionMarkOpensOneBox)
{
    const Cell ball = FirstBall(ReadBoard(X.Capture(Win)));
    X.DoubleClickAt(Win, QuestionX, QuestionY);
    const auto about = X.FindWindow(AboutTitle, 10s);
    ASSERT_TRUE(about) << "no About box";
    ASSERT_TRUE(PressReturnIn(X, *about)) << "the box never took the keyboard";
    EXPECT_TRUE(X.WaitFor([&] { return !X.WindowExists(AboutTitle); }, 5s)) << "the box stayed open";
    // The window takes clicks again once it is given back the keyboard; a
    // click in the moment between the box going and that is the box's.
    EXPECT_TRUE(X.WaitFor([&] { return X.ActiveWindow() == Win; }, 5s)) << "the main window is not active again";
    // A click on a ball after that is framed once the game has taken in all
    // that came before it: a second box would have opened first, and kept
    // the click from the board.
    X.ClickAt(Win, CellX(ball.col), CellY(ball.row));
    EXPECT_TRUE(X.WaitFor([&] { return FramedAt(X.Capture(Win), ball.row, ball.col); }, 5s))
        << "the ball clicked after the box is not framed";
    EXPECT_FALSE(X.WindowExists(AboutTitle)) << "the double-click opened a second box";
    CloseAndExpectExitZero();
}

class CommandLineTest : public GameWindowTest {
protected:
    void SetUp() override { EndWine(); }
};

TEST_F(CommandLineTest, EveryArgumentIsIgnored)
{
    // Options a toolkit would take, each of which would change what the
    // player sees if it were taken.
    const std::vector<std::vector<std::string>> cases{
        {"-qwindowtitle", "XYZ"},
        {"-qwindowgeometry", "200x100+0+0"},
        {"-reverse"},
        {"-platform", "offscreen"},
        {"--style", "windows", "-geometry", "10x10+5+5"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.front());
        Start(arguments);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_FALSE(X.WindowExists("XYZ"));
        ExpectCentredAtItsSize(X, Win);
        // Mirrored, the box would show its icon at the right.
        // The first box of a Wine just started can take as long to come as
        // its icon takes to be painted.
        X.ClickAt(Win, QuestionX, QuestionY);
        const auto about = X.FindWindow(AboutTitle, 20s);
        ASSERT_TRUE(about) << "no About box";
        ExpectCentredBox(X, *about);
        EXPECT_TRUE(X.WaitFor([&] { return ShowsIcon(X.Capture(*about)); }, 20s)) << "no icon at the left of the box";
        ASSERT_TRUE(PressReturnIn(X, *about)) << "the box never took the keyboard";
        ASSERT_TRUE(X.WaitFor([&] { return !X.WindowExists(AboutTitle); }, 5s));
        CloseAndExpectExitZero();
    }
}

TEST(NoDisplay, TheGameSaysSoInOneLineAndFails)
{
    if (UnderWine())
        GTEST_SKIP() << "the runner itself needs a display";
    struct Case {
        const char* session;
        const char* said;
    };
    // With neither kind of display named, and with one named that is not there.
    const Case cases[] = {
        {"", "neither WAYLAND_DISPLAY nor DISPLAY is set"},
        {"WAYLAND_DISPLAY=kubro-nowhere", "cannot connect to the Wayland display kubro-nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const std::string err = ::testing::TempDir() + "kubro-no-display.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + std::string(c.session)
                                    + " " + ProgramCommand("kubro")[0] + " 2>" + err;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        const std::string said = text.str();
        EXPECT_NE(said.find("no display"), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

} // namespace
} // namespace e2e
