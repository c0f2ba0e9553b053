// Playing the built game in its real window with real mouse events: the
// frame, the walk, the deal, a whole game to its loss, and closing the
// window in the middle of a walk.
#include "Boxes.h"
#include "GameWindow.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <set>

using namespace std::chrono_literals;

namespace e2e {
namespace {

const std::string Title = "Кубро";
const std::string LossTitle = "Ай ай ай . . .";

// The score's box in the header, as pixels.
std::vector<Rgb> ScoreArea(const Shot& shot)
{
    std::vector<Rgb> area;
    for (int y = 0; y < 16; ++y)
        for (int x = 48; x < 81; ++x)
            area.push_back(shot.At(x, y));
    return area;
}

class PlayTest : public GameWindowTest {
protected:
    // Reads the window at every chance until it goes, handing each shot to
    // see, and last what it showed when it went, which the X server keeps
    // however late this watcher looks; then the game has to end with exit
    // code 0. A game stopped for what was sent goes on once its window's
    // contents are kept, so that it cannot go before.
    void WatchToTheEnd(const std::function<void(const Shot&)>& see)
    {
        const unsigned long kept = X.KeepContents(Win);
        kill(Pid, SIGCONT);
        X.WaitFor(
            [&] {
                if (!X.WindowExists(Title))
                    return true;
                if (const auto shot = X.CaptureWhileShown(Win))
                    see(*shot);
                return false;
            },
            10s);
        if (const Shot last = X.LastContents(kept); last.width > 0)
            see(last);
        const auto code = X.WaitExit(Pid, 10s);
        ASSERT_TRUE(code) << "the game did not end";
        EXPECT_EQ(*code, 0);
    }

    struct Walk {
        Move move;
        int colour = 0;
    };

    // Plays a move of ten steps or more and waits until its ball has left
    // its cell; nothing when the board offers no such move or the ball did
    // not set out. Stopped there, the game stays in its walk however slowly
    // this test goes on, until WatchToTheEnd lets it go.
    enum class Then { GoesOn, Stops };
    std::optional<Walk> SetOutOnALongWalk(Then then = Then::GoesOn)
    {
        const BoardCells board = ReadBoard(X.Capture(Win));
        auto move = LongMove(board, 10);
        if (!move || !SelectAndMove(X, Win, *move))
            return std::nullopt;
        const auto left = [&] {
            if (ReadBoard(X.Capture(Win))[move->from.row][move->from.col] != 0)
                return false;
            if (then == Then::Stops)
                kill(Pid, SIGSTOP);
            return true;
        };
        if (!X.WaitFor(left, 5s))
            return std::nullopt;
        return Walk{*move, board[move->from.row][move->from.col]};
    }

    // The shortest move whose walk takes at least the given number of steps.
    static std::optional<Move> LongMove(const BoardCells& board, std::size_t steps)
    {
        std::optional<Move> best;
        for (Move& move : AllMoves(board))
            if (move.route.size() >= steps && (!best || move.route.size() < best->route.size()))
                best = std::move(move);
        return best;
    }
};

TEST_F(PlayTest, ASelectedBallIsFramedAndWalksCellByCellToWhereItIsSent)
{
    const BoardCells board = ReadBoard(X.Capture(Win));
    const auto move = LongMove(board, 6);
    ASSERT_TRUE(move);
    const int colour = board[move->from.row][move->from.col];

    ASSERT_TRUE(Select(X, Win, move->from)) << "no red frame on the selected ball";
    EXPECT_EQ(CountFrames(X.Capture(Win)), 1);

    // Watch the walk: the ball should show on the cells of its route, one
    // after the other, and nowhere else off its route.
    X.ClickAt(Win, CellX(move->to.col), CellY(move->to.row));
    std::set<std::pair<int, int>> seenOnRoute;
    std::size_t lastIndex = 0;
    bool inOrder = true, leftItsCell = false;
    const int before = CountBalls(board);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
        const BoardCells now = ReadBoard(X.Capture(Win));
        // The deal that follows may put a ball of the same colour on the
        // route, or any ball on the cell the walk left.
        if (CountBalls(now) != before)
            break;
        leftItsCell = leftItsCell || now[move->from.row][move->from.col] == 0;
        for (std::size_t i = 0; i < move->route.size(); ++i) {
            const Cell cell = move->route[i];
            if (now[cell.row][cell.col] == colour) {
                if (i < lastIndex)
                    inOrder = false;
                lastIndex = std::max(lastIndex, i);
                seenOnRoute.insert({cell.row, cell.col});
            }
        }
    }
    Shot after;
    BoardCells finalBoard;
    X.WaitFor(
        [&] {
            after = X.Capture(Win);
            finalBoard = ReadBoard(after);
            return finalBoard[move->to.row][move->to.col] == colour && CountBalls(finalBoard) == before + 3;
        },
        10s);
    EXPECT_EQ(finalBoard[move->to.row][move->to.col], colour) << BoardText(finalBoard);
    EXPECT_TRUE(leftItsCell) << "the ball's first cell never showed empty";
    EXPECT_EQ(CountBalls(finalBoard), before + 3) << "three more balls after a move that removed nothing";
    EXPECT_EQ(CountFrames(after), 0);
    // At 50 ms a step the walk is there to see; allow for a missed step or two.
    EXPECT_GE(seenOnRoute.size(), move->route.size() - 2) << "the walk was not visible";
    EXPECT_TRUE(inOrder);

    CloseAndExpectExitZero();
}

TEST_F(PlayTest, RandomMovesUntilTheLossThenANewGame)
{
    const std::vector<Rgb> zero = ScoreArea(X.Capture(Win));
    std::mt19937 random(20261215);
    int moves = 0;
    bool lost = false;
    int freeBeforeTheMove = 100;
    // A game of such near moves is lost in about forty (in three thousand
    // played so, none went past 43): four hundred would mean that the game
    // had stopped dealing, not bad luck.
    while (!lost && moves < 400) {
        // A move onto a board with three free cells or fewer is followed by
        // a deal that fills it, unless the move completes a run. While the
        // game opens the loss box the board may stand still with the last
        // deal not painted yet, so wait for the box, or for the run to go.
        if (freeBeforeTheMove <= 3)
            X.WaitFor(
                [&] {
                    return X.WindowExists(LossTitle) || CountBalls(ReadBoard(X.Capture(Win))) < 100 - freeBeforeTheMove;
                },
                10s);
        // A turn's steps come 50 ms apart; once the board has been still
        // for three of them the turn is over. A click that comes before
        // that is dropped, and Select clicks again.
        const BoardCells board = ReadBoard(WaitForStill(X, Win, 150ms, 10s));
        // Only the deal that fills the board fills it, and that loses: the
        // board is read full, or the loss box stands over it already.
        if (CountBalls(board) == 100 || X.WindowExists(LossTitle)) {
            lost = true;
            break;
        }
        const auto move = RandomMove(board, random, 2);
        ASSERT_TRUE(move) << "no move on\n" << BoardText(board);
        freeBeforeTheMove = 100 - CountBalls(board);
        ASSERT_TRUE(SelectAndMove(X, Win, *move));
        ++moves;
        // The turn has begun when the frame is gone.
        ASSERT_TRUE(X.WaitFor([&] { return !FramedAt(X.Capture(Win), move->from.row, move->from.col); }, 10s));
    }
    ASSERT_TRUE(lost) << "no loss after " << moves << " moves";
    const auto box = X.FindWindow(LossTitle, 10s);
    ASSERT_TRUE(box) << "no loss box over the full board";

    // Behind the box: the full board of the last deal, where the box does
    // not cover it.
    const Rect boxRect = X.ClientRect(*box);
    const auto extents = X.FrameExtents(*box);
    const int top = boxRect.y - (extents.size() == 4 ? static_cast<int>(extents[2]) : 0);
    const Rect client = X.ClientRect(Win);
    const BoardCells behind = ReadBoard(X.Capture(Win));
    int seen = 0;
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const int x = client.x + col * CellSide, y = client.y + Header + row * CellSide;
            const bool covered = x + CellSide > boxRect.x - 2 && x < boxRect.x + boxRect.width + 2 && y + CellSide > top
                                 && y < boxRect.y + boxRect.height + 2;
            if (covered)
                continue;
            ++seen;
            EXPECT_NE(behind[row][col], 0) << "an empty cell at " << row << "," << col;
        }
    EXPECT_GT(seen, 20) << "the box hides the board";

    // The box in the middle of the screen, with its icon and one line; a
    // close request while it is open goes nowhere. Return, which closes the
    // box, comes after the request: once the new game shows, the game has
    // taken in both.
    ExpectCentredBox(X, *box);
    const Shot shown = PaintedBox(X, *box);
    EXPECT_TRUE(ShowsIcon(shown)) << "no icon in the box";
    EXPECT_EQ(TextLines(shown), 1);
    X.RequestClose(Win);
    ASSERT_TRUE(PressReturnIn(X, *box)) << "the box never took the keyboard";
    ASSERT_TRUE(X.WaitFor([&] { return !X.WindowExists(LossTitle); }, 5s));
    EXPECT_TRUE(X.WaitFor([&] { return X.ActiveWindow() == Win; }, 5s)) << "the main window is not active again";
    Shot fresh;
    EXPECT_TRUE(X.WaitFor(
        [&] {
            fresh = X.Capture(Win);
            return CountBalls(ReadBoard(fresh)) == 3;
        },
        5s))
        << "no new game:\n"
        << BoardText(ReadBoard(fresh));
    EXPECT_TRUE(X.Running(Pid)) << "the close request went through the box";
    EXPECT_EQ(CountFrames(fresh), 0);
    EXPECT_TRUE(ScoreArea(fresh) == zero) << "the score does not read 0";

    // The new game goes on.
    const auto next = RandomMove(ReadBoard(fresh), random);
    ASSERT_TRUE(next);
    ASSERT_TRUE(SelectAndMove(X, Win, *next));
    EXPECT_TRUE(X.WaitFor([&] { return CountBalls(ReadBoard(X.Capture(Win))) == 6; }, 5s))
        << "no deal after the first move of the new game";

    CloseAndExpectExitZero();
}

TEST_F(PlayTest, TheAboutBoxOpensAtOnceDuringAWalkWhichWaitsForItThenFinishes)
{
    // The box comes up in the middle of the screen: with the window moved
    // aside, the whole board stays in sight.
    ASSERT_TRUE(MoveAside()) << "the window did not move aside";
    const auto walk = SetOutOnALongWalk();
    ASSERT_TRUE(walk) << "no walk of ten steps set out";
    const Move& move = walk->move;
    const int colour = walk->colour;
    X.ClickAt(Win, QuestionX, QuestionY);
    const auto about = X.FindWindow("О программе . . .", 10s);
    ASSERT_TRUE(about) << "no About box during the walk";
    const Rect board = X.ClientRect(Win), box = X.FrameRect(*about);
    ASSERT_TRUE(box.x >= board.x + board.width || box.y >= board.y + board.height) << "the box hides the board";
    // The walk stands still while the box is open, short of its end: the
    // step it took before the box came may be painted after it, and no
    // other. Its steps come by the game's own clock, which the game, waiting
    // in the box, answers nothing by: the player watches the board for the
    // time of twelve of them.
    const auto step = [&](const BoardCells& shown) {
        std::size_t at = 0;
        while (at < move.route.size() && shown[move.route[at].row][move.route[at].col] != colour)
            ++at;
        return shown[move.from.row][move.from.col] == colour ? 0 : at + 1;
    };
    const std::size_t held = step(ReadBoard(X.Capture(Win)));
    EXPECT_LT(held, move.route.size()) << "the walk ended before the box came";
    std::size_t furthest = held;
    X.WaitFor(
        [&] {
            furthest = std::max(furthest, step(ReadBoard(X.Capture(Win))));
            return false;
        },
        600ms);
    EXPECT_LE(furthest, held + 1) << "the walk went on behind the box";

    ASSERT_TRUE(PressReturnIn(X, *about)) << "the box never took the keyboard";
    ASSERT_TRUE(X.WaitFor([&] { return !X.WindowExists("О программе . . ."); }, 5s));
    BoardCells after;
    X.WaitFor(
        [&] {
            after = ReadBoard(X.Capture(Win));
            return after[move.to.row][move.to.col] == colour && CountBalls(after) == 6;
        },
        10s);
    EXPECT_EQ(after[move.to.row][move.to.col], colour) << BoardText(after);
    EXPECT_EQ(CountBalls(after), 6) << "the turn ended with its deal";
    CloseAndExpectExitZero();
}

TEST_F(PlayTest, NothingThePlayerDoesAfterACloseRequestReachesTheGame)
{
    const BoardCells board = ReadBoard(X.Capture(Win));
    const auto move = LongMove(board, 6);
    ASSERT_TRUE(move);
    // The request and both clicks of a move wait for the program together:
    // it is stopped while they are sent. A press goes to the window manager
    // first, which lets it through to the game in turn: it has once it has
    // caught up after the click.
    kill(Pid, SIGSTOP);
    X.RequestClose(Win);
    for (const Cell cell : {move->from, move->to}) {
        X.ClickAt(Win, CellX(cell.col), CellY(cell.row));
        EXPECT_TRUE(X.WindowManagerCaughtUp(5s)) << "the window manager does not answer";
    }
    bool changed = false;
    WatchToTheEnd([&](const Shot& shot) { changed = changed || ReadBoard(shot) != board || CountFrames(shot) != 0; });
    EXPECT_FALSE(changed) << "a click after the close request reached the game";
}

TEST_F(PlayTest, ClosingTheWindowDuringAWalkLetsTheWalkFinishThenEnds)
{
    // The request comes while the ball is on its way: the game stands still
    // from the moment its ball is seen to have set out until the request
    // has been sent.
    const auto walk = SetOutOnALongWalk(Then::Stops);
    ASSERT_TRUE(walk) << "no walk of ten steps set out";
    const Move& move = walk->move;
    const int colour = walk->colour;
    ASSERT_NE(ReadBoard(X.Capture(Win))[move.to.row][move.to.col], colour) << "the walk ended before it was stopped";
    X.RequestClose(Win);

    // The window stays and the ball arrives.
    bool arrived = false;
    int seen = 0;
    BoardCells last{};
    WatchToTheEnd([&](const Shot& shot) {
        last = ReadBoard(shot);
        ++seen;
        arrived = arrived || last[move.to.row][move.to.col] == colour;
    });
    EXPECT_TRUE(arrived) << "the window went before the walk had finished: the walk from row " << move.from.row
                         << ", column " << move.from.col << " to row " << move.to.row << ", column " << move.to.col
                         << "; pictures seen " << seen << ", the last:\n"
                         << BoardText(last);
}

} // namespace
} // namespace e2e
