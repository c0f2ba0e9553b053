// Playing the built game in its real window with real mouse events: the
// frame, the walk, the deal, a whole game to its loss, and closing the
// window in the middle of a walk.
#include "GameWindow.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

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
    bool inOrder = true;
    const int before = CountBalls(board);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
        const BoardCells now = ReadBoard(X.Capture(Win));
        // The deal that follows may put a ball of the same colour on the route.
        if (CountBalls(now) != before)
            break;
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
    const Shot after = WaitForStill(X, Win, 300ms, 5s);
    const BoardCells finalBoard = ReadBoard(after);
    EXPECT_EQ(finalBoard[move->to.row][move->to.col], colour) << BoardText(finalBoard);
    EXPECT_EQ(finalBoard[move->from.row][move->from.col], 0) << BoardText(finalBoard);
    EXPECT_EQ(CountBalls(finalBoard), 6) << "three more balls after a move that removed nothing";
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
    while (!lost && moves < 400) {
        const Shot shot = WaitForStill(X, Win, 300ms, 10s);
        if (X.WindowExists(LossTitle)) {
            lost = true;
            break;
        }
        const BoardCells board = ReadBoard(shot);
        const auto move = RandomMove(board, random);
        ASSERT_TRUE(move) << "no move on\n" << BoardText(board);
        ASSERT_TRUE(SelectAndMove(X, Win, *move));
        ++moves;
        // The turn has begun when the frame is gone.
        ASSERT_TRUE(X.WaitFor([&] { return !FramedAt(X.Capture(Win), move->from.row, move->from.col); }, 5s));
        lost = X.FindWindow(LossTitle, 200ms).has_value();
    }
    ASSERT_TRUE(lost || X.FindWindow(LossTitle, 5s)) << "no loss after " << moves << " moves";
    const auto box = X.FindWindow(LossTitle, 5s);
    ASSERT_TRUE(box);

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
            const bool covered = x + CellSide > boxRect.x - 2 && x < boxRect.x + boxRect.width + 2
                                 && y + CellSide > top && y < boxRect.y + boxRect.height + 2;
            if (covered)
                continue;
            ++seen;
            EXPECT_NE(behind[row][col], 0) << "an empty cell at " << row << "," << col;
        }
    EXPECT_GT(seen, 20) << "the box hides the board";
    X.Key("Return");
    ASSERT_TRUE(X.WaitFor([&] { return !X.WindowExists(LossTitle); }, 5s));
    const Shot fresh = WaitForStill(X, Win, 200ms, 5s);
    EXPECT_EQ(CountBalls(ReadBoard(fresh)), 3) << BoardText(ReadBoard(fresh));
    EXPECT_EQ(CountFrames(fresh), 0);
    EXPECT_TRUE(ScoreArea(fresh) == zero) << "the score does not read 0";

    CloseAndExpectExitZero();
}

TEST_F(PlayTest, ClosingTheWindowDuringAWalkLetsTheWalkFinishThenEnds)
{
    const BoardCells board = ReadBoard(X.Capture(Win));
    const auto move = LongMove(board, 10);
    ASSERT_TRUE(move);
    const int colour = board[move->from.row][move->from.col];
    ASSERT_TRUE(SelectAndMove(X, Win, *move));
    // Close once the ball is on its way.
    ASSERT_TRUE(X.WaitFor([&] { return ReadBoard(X.Capture(Win))[move->from.row][move->from.col] == 0; }, 5s));
    X.RequestClose(Win);

    // The window stays and the ball arrives.
    bool arrived = false;
    X.WaitFor(
        [&] {
            if (!X.WindowExists(Title))
                return true;
            arrived = arrived || ReadBoard(X.Capture(Win))[move->to.row][move->to.col] == colour;
            return false;
        },
        10s);
    EXPECT_TRUE(arrived) << "the window went before the walk had finished";
    const auto code = X.WaitExit(Pid, 10s);
    ASSERT_TRUE(code) << "the game did not end after its turn";
    EXPECT_EQ(*code, 0);
}

} // namespace
} // namespace e2e
