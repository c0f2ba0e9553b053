// Routes: the wave from the target, the descent with its right, down, left,
// up preference, and the walk one cell per animation step.
#include "GameFixture.h"

#include <ostream>

#include <utility>
#include <vector>

namespace {

// The board of a case: 'a' is the ball to move (colour 1), 'b' the cell it
// is sent to, digits other balls, '.' empty cells.
struct RouteCase {
    const char* name;
    const char* board;
    // One letter for one step of the walk, from start to target, so its length is also the number
    // of animation steps expected.
    const char* steps; // R, D, L, U; empty when there is no route
};

void PrintTo(const RouteCase& c, std::ostream* out)
{
    *out << c.name;
}

// Turns direction codes into letters by their place in "RDLU": 0 is right, 1 down, 2 left, 3 up,
// so the codes 0, 1 read "RD". The count has to stop before the -1 entries that fill the rest of a
// route.
std::string Codes(const int* route, int count)
{
    std::string codes;
    for (int i = 0; i < count; ++i)
        codes += "RDLU"[route[i]];
    return codes;
}

class RouteTest : public GameFixture, public ::testing::WithParamInterface<RouteCase> {
protected:
    // Notes where 'a' and 'b' stand and replaces them with what the game knows, a ball of colour 1
    // and an empty cell, before SetBoard gets the text. Cells run row by row, so index 26 is row
    // 2, column 6.
    void Place(const char* text)
    {
        std::string cells = ReadCells(text, "ab");
        ASSERT_EQ(cells.size(), 100u);
        for (int i = 0; i < 100; ++i) {
            if (cells[static_cast<std::size_t>(i)] == 'a') {
                From = {i / 10, i % 10};
                cells[static_cast<std::size_t>(i)] = '1';
            } else if (cells[static_cast<std::size_t>(i)] == 'b') {
                To = {i / 10, i % 10};
                cells[static_cast<std::size_t>(i)] = '.';
            }
        }
        SetBoard(cells);
    }

    std::pair<int, int> From{-1, -1}, To{-1, -1};
};

TEST_P(RouteTest, FindsTheShortestRouteWithItsTieBreakAndWalksIt)
{
    const RouteCase& c = GetParam();
    Place(c.board);
    // Taken after Place, so the moving ball shows as '1' and its target as '.'. A row of this text
    // is ten cells and a separator, hence row * 11 + col further down.
    const std::string before = Board();
    const int steps = static_cast<int>(std::string(c.steps).size());

    const bool found = Form->FindRoute(From.first, From.second, To.first, To.second);
    EXPECT_EQ(found, steps > 0);
    // The length counts cells with the start included: "RD" gives 3, and a failed search leaves 1.
    EXPECT_EQ(Form->RouteLength, steps + 1);
    EXPECT_EQ(Codes(Form->Route, steps), c.steps);
    // Nothing of a longer earlier route may be left behind the last step. For "RD" that means
    // entries 2 to 99.
    for (int i = steps; i < 100; ++i)
        ASSERT_EQ(Form->Route[i], -1) << "entry " << i;
    EXPECT_EQ(Board(), before) << "the search moves nothing";
    if (!found)
        return;

    // Walk it, noting where the ball stands at each step.
    std::vector<std::pair<int, int>> path;
    // Some boards hold other balls of colour 1, as in the walls of the winding corridor, so a cell
    // counts as the walker's place if it holds a 1 now and held none before the walk.
    DuringStep = [&](int) {
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                if (Form->Cells[row][col]->GetBall() == 1 && before[static_cast<std::size_t>(row * 11 + col)] != '1')
                    path.emplace_back(row, col);
    };
    const int freeBefore = Form->FreeCount;
    Form->MoveAlongRoute(From.first, From.second);
    EXPECT_EQ(Steps, steps);
    // A ball seen in two cells at once, or in none, would change this count. The check is fatal
    // because the loop below indexes path up to steps.
    ASSERT_EQ(path.size(), static_cast<std::size_t>(steps));
    // Each step is one cell in the direction of its code.
    std::pair<int, int> at = From;
    for (int i = 0; i < steps; ++i) {
        // Directions[0] is the change of row and Directions[1] the change of column: from (0, 0),
        // "RD" leads through (0, 1) to (1, 1).
        at = {at.first + Directions[0][Form->Route[i]], at.second + Directions[1][Form->Route[i]]};
        EXPECT_EQ(path[static_cast<std::size_t>(i)], at) << "step " << i;
    }
    EXPECT_EQ(at, To);
    std::string after = before;
    after[static_cast<std::size_t>(From.first * 11 + From.second)] = '.';
    after[static_cast<std::size_t>(To.first * 11 + To.second)] = '1';
    EXPECT_EQ(Board(), after);
    EXPECT_EQ(Form->FreeCount, freeBefore);
}

const char* OpenBoard(int fromRow, int fromCol, int toRow, int toCol)
{
    // The cases keep bare pointers into these strings. A string of 100 characters has its text on
    // the heap, so the pointers stay good when the vector grows and moves its strings.
    static std::vector<std::string> boards; // kept for the life of the test program
    std::string board(100, '.');
    board[static_cast<std::size_t>(fromRow * 10 + fromCol)] = 'a';
    board[static_cast<std::size_t>(toRow * 10 + toCol)] = 'b';
    return boards.emplace_back(board).c_str();
}

// The cases, laid out to be read, their boards as they look: a formatter would run them together.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Routes, RouteTest,
    ::testing::Values(
        RouteCase{"DiagonalNeighbourGoesRightFirst", OpenBoard(0, 0, 1, 1), "RD"},
        RouteCase{"CornerToCornerAlongTheRowFirst", OpenBoard(9, 9, 0, 0), "LLLLLLLLLUUUUUUUUU"},
        RouteCase{"DownRightStartsAlongTheRow", OpenBoard(0, 0, 2, 2), "RRDD"},
        RouteCase{"UpLeftStartsAlongTheRow", OpenBoard(2, 2, 0, 0), "LLUU"},
        RouteCase{"DownLeftStartsAlongTheColumn", OpenBoard(0, 2, 2, 0), "DDLL"},
        RouteCase{"UpRightStartsAlongTheRow", OpenBoard(2, 0, 0, 2), "RRUU"},
        RouteCase{"NextDoor", OpenBoard(4, 4, 4, 5), "R"},
        RouteCase{"AroundABallBelowItSinceDownComesBeforeUp", R"(
            .......... .......... .......... .......... ..........
            a....2...b .......... .......... .......... ..........)", "RRRRDRRRRRU"},
        RouteCase{"ThroughTheOnlyGapOfAWall", R"(
            a....1...b .....1.... .....1.... .....1.... .....1....
            .....1.... .....1.... .......... .....1.... .....1....)", "RRRRDDDDDDDRRRRRUUUUUUU"},
        RouteCase{"ACellWhoseOnlyFreeNeighbourIsTheBall", R"(
            ab2....... 2......... .......... .......... ..........
            .......... .......... .......... .......... ..........)", "R"},
        RouteCase{"OnAFullBoardIntoTheLastCell", R"(
            1234512345 5432154321 1234512345 5432154321 1234512345
            5432154321 1234512345 5432154321 1234512345 54321543ab)", "R"},
        RouteCase{"ABallWithNoFreeNeighbourStays", R"(
            a2........ 3......... .......... .......... ..........
            .......... .......... .......... .......... .........b)", ""},
        RouteCase{"AWalledInCellCannotBeReached", R"(
            a......... .......... .......... .......... ..........
            .......... .......... .......... ........33 ........3b)", ""},
        RouteCase{"AWindingCorridor", R"(
            a......... 111111111. .......... .111111111 ..........
            111111111. .......... .111111111 .......... 111111111b)",
            "RRRRRRRRRDDLLLLLLLLLDDRRRRRRRRRDDLLLLLLLLLDDRRRRRRRRRD"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(GameFixture, TheWaveNumbersTheCellsByTheirDistanceFromTheTargetPlusOne)
{
    SetBoard(R"(
        1......... .......... .......... .......... ..........
        .......... .......... .......... .......... ..........)");
    // Numbering starts at the target with 1. The ball's own cell is numbered too, 3 for a distance
    // of two, and the far corner's 17 shows that the wave does not end on meeting the ball.
    ASSERT_TRUE(Form->FindRoute(0, 0, 1, 1));
    EXPECT_EQ(Form->Wave[1][1], 1);
    EXPECT_EQ(Form->Wave[0][1], 2);
    EXPECT_EQ(Form->Wave[1][0], 2);
    EXPECT_EQ(Form->Wave[0][0], 3);
    EXPECT_EQ(Form->Wave[9][9], 8 + 8 + 1);

    // The wave stops at balls and numbers every free cell it can reach.
    SetBoard(R"(
        1..2...... ...2...... 2222...... .......... ..........
        .......... .......... .......... .......... ..........)");
    // The balls shut in the corner, so the start keeps 0, the mark of a cell the wave did not
    // reach, while other balls carry -1. (0, 4) is nine rows and five columns from (9, 9), hence
    // 15.
    ASSERT_FALSE(Form->FindRoute(0, 0, 9, 9));
    EXPECT_EQ(Form->Wave[0][0], 0);
    EXPECT_EQ(Form->Wave[0][3], -1);
    EXPECT_EQ(Form->Wave[0][4], 1 + 9 + 5);
    EXPECT_EQ(Form->RouteLength, 1);
}

} // namespace
