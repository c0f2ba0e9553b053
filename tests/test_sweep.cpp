// The sweep: runs of five or more in the eight directions, found in scan
// order and removed ball by ball the moment they are found, a point a ball.
#include "GameFixture.h"

#include <ostream>

#include <sstream>

namespace {

// Boards are written row by row as ten groups of ten characters: a digit is a ball of that colour,
// '.' an empty cell. The blanks and line breaks between the groups carry no meaning.
struct SweepCase {
    // Becomes the test's name through the lambda that closes the suite, so it must be unique among
    // the cases and made of letters, digits and underscores.
    const char* name;
    const char* before;
    const char* after;
    // Compared as text, so the pairs are parted by exactly one blank: "09 18" is row 0, column 9,
    // then row 1, column 8.
    const char* order; // the cells emptied, one "rc" pair each, in order
    // Counts balls, not the lengths of the runs on the starting board. In the L with two arms of
    // five, the row goes first and takes the shared corner (2, 2); the column is left with four
    // balls, no longer a run, so the case scores 5. With a column of six, five remain below the
    // corner, the scan finds them later, and the case scores 10.
    int points;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SweepCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const SweepCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// mixed in; TestWithParam would add a second copy of that base.
class SweepTest : public GameFixture, public ::testing::WithParamInterface<SweepCase> {};

// Runs one sweep on a prepared board and rebuilds the order of removal from outside, by comparing
// the board at each animation step with the one before. The result, the score, the step count and
// the free cell counter are then checked against each other.
TEST_P(SweepTest, RemovesRunsInScanOrderAndScoresAPointABall)
{
    const SweepCase& c = GetParam();
    SetBoard(c.before);
    const int freeBefore = Form->FreeCount;
    // Taken after the board is set and before the sweep, so that the first step already has
    // something to be compared with.
    std::string previous = Board();
    std::ostringstream order;
    // A removed ball must already be gone from the board when its step runs: otherwise the last
    // ball of a sweep would never show up in the recorded order. The lambda refers to locals of
    // this test, so it must not run after the body returns.
    DuringStep = [&](int) {
        const std::string now = Board();
        // Board() gives ten cells and a separator per row, hence the 11: index 49 is row 4, column
        // 5, written "45". Separators do not change, so they are never taken for a removed ball.
        // The blank is put in front of every pair but the first.
        for (std::size_t i = 0; i < now.size(); ++i)
            if (previous[i] != '.' && now[i] == '.')
                order << (order.tellp() > 0 ? " " : "") << i / 11 << i % 11;
        // Moving the reference forward makes a cell count once, in the step that emptied it.
        previous = now;
    };

    // The return value tells whether anything was removed, which is what a turn needs to know
    // before it deals new balls.
    EXPECT_EQ(Form->CheckLines(), c.points > 0);
    EXPECT_EQ(Board(), Expected(c.after));
    EXPECT_EQ(order.str(), c.order);
    EXPECT_EQ(Steps, c.points) << "one animation step per ball removed";
    // The score starts at zero here, so the caption must equal the points of this sweep alone.
    EXPECT_EQ(Form->Point->Caption(), IntToStr(c.points));
    // The counter is checked twice: against the arithmetic of the case, and against the cells that
    // are really empty, which would show a counter drifting away from the board.
    EXPECT_EQ(Form->FreeCount, freeBefore + c.points);
    EXPECT_EQ(Form->FreeCount, EmptyCells(*Form));
    // One call has to be enough: no run of five may be left for a later sweep.
    EXPECT_LT(LongestRun(*Form), 5) << Board();
}

// The cases, laid out to be read, their boards as they look: a formatter would run them together.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sweeps, SweepTest,
    ::testing::Values(
        SweepCase{"FourInARowStay", R"(
            .......... ..1111.... .......... .......... ..........
            .......... .......... .......... .......... ..........)", R"(
            .......... ..1111.... .......... .......... ..........
            .......... .......... .......... .......... ..........)", "", 0},
        SweepCase{"ARowOfSixGoesWhole", R"(
            .......... .......... .222222... .......... ..........
            .......... .......... .......... .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)", "21 22 23 24 25 26", 6},
        SweepCase{"ARunEndingAtTheEdgeCountsUpToIt", R"(
            .....33333 .......... .......... .......... ..........
            .......... .......... .......... ........4. ........4.)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... ........4. ........4.)", "05 06 07 08 09", 5},
        SweepCase{"ADownLeftDiagonalIsFoundFromItsUpperRightEnd", R"(
            .........5 ........5. .......5.. ......5... .....5....
            .......... .......... .......... .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)", "09 18 27 36 45", 5},
        SweepCase{"AnotherColourBreaksTheLine", R"(
            .......... .......... .......... .......... ..........
            1121111... .......... .......... .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            1121111... .......... .......... .......... ..........)", "", 0},
        SweepCase{"AnLSharingTheFirstBallLosesItsRow", R"(
            .......... .......... ..11111... ..1....... ..1.......
            ..1....... ..1....... .......... .......... ..........)", R"(
            .......... .......... .......... ..1....... ..1.......
            ..1....... ..1....... .......... .......... ..........)", "22 23 24 25 26", 5},
        SweepCase{"AnLCorneredAtTheBottomLosesItsColumn", R"(
            .......... .......... ..1....... ..1....... ..1.......
            ..1....... ..11111... .......... .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .......... ...1111... .......... .......... ..........)", "22 32 42 52 62", 5},
        SweepCase{"ATLosesItsRow", R"(
            22222..... ..2....... ..2....... ..2....... ..2.......
            .......... .......... .......... .......... ..........)", R"(
            .......... ..2....... ..2....... ..2....... ..2.......
            .......... .......... .......... .......... ..........)", "00 01 02 03 04", 5},
        SweepCase{"AnUpsideDownTLosesItsColumn", R"(
            ..2....... ..2....... ..2....... ..2....... 22222.....
            .......... .......... .......... .......... ..........)", R"(
            .......... .......... .......... .......... 22.22.....
            .......... .......... .......... .......... ..........)", "02 12 22 32 42", 5},
        SweepCase{"AnXLosesItsDownRightDiagonal", R"(
            3...3..... .3.3...... ..3....... .3.3...... 3...3.....
            .......... .......... .......... .......... ..........)", R"(
            ....3..... ...3...... .......... .3........ 3.........
            .......... .......... .......... .......... ..........)", "00 11 22 33 44", 5},
        SweepCase{"AVLosesItsDownRightArm", R"(
            ....4..... ...4.4.... ..4...4... .4.....4.. 4.......4.
            .......... .......... .......... .......... ..........)", R"(
            .......... ...4...... ..4....... .4........ 4.........
            .......... .......... .......... .......... ..........)", "04 15 26 37 48", 5},
        SweepCase{"AnLOfFiveAndSixLosesBothArms", R"(
            .......... .......... ..55555... ..5....... ..5.......
            ..5....... ..5....... ..5....... .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)",
                  "22 23 24 25 26 32 42 52 62 72", 10},
        SweepCase{"ABlockOfFiveByFiveGoesRowByRow", R"(
            11111..... 11111..... 11111..... 11111..... 11111.....
            .......... .......... .......... .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)",
                  "00 01 02 03 04 10 11 12 13 14 20 21 22 23 24 30 31 32 33 34 40 41 42 43 44", 25},
        SweepCase{"AFullRowOfTenIsOneRun", R"(
            .......... .......... .......... .......... ..........
            .......... .......... 2222222222 .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)",
                  "70 71 72 73 74 75 76 77 78 79", 10},
        SweepCase{"TheFullDiagonalIsOneRun", R"(
            3......... .3........ ..3....... ...3...... ....3.....
            .....3.... ......3... .......3.. ........3. .........3)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)",
                  "00 11 22 33 44 55 66 77 88 99", 10},
        SweepCase{"TwoSeparateRunsGoInOneSweepRowFirst", R"(
            .......... 44444..... .......... ........4. ........4.
            ........4. ........4. ........4. .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)",
                  "10 11 12 13 14 38 48 58 68 78", 10},
        SweepCase{"FiveAboveFourOnlyTheFiveGo", R"(
            .......... .......... .......... 55555..... 5555......
            .......... .......... .......... .......... ..........)", R"(
            .......... .......... .......... .......... 5555......
            .......... .......... .......... .......... ..........)", "30 31 32 33 34", 5},
        SweepCase{"CrossingRunsTheColumnIsFoundFirstAndBreaksTheRow", R"(
            .......... .......... .......... ...1...... ...1......
            .11111.... ...1...... ...1...... .......... ..........)", R"(
            .......... .......... .......... .......... ..........
            .11.11.... .......... .......... .......... ..........)", "33 43 53 63 73", 5}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(GameFixture, CountRunCountsTheStartCellAndStopsAtTheEdgeOrAnotherCode)
{
    // Row 0 holds five balls of colour 1, two of colour 2 and three empty cells, so that a run can
    // end at another colour, at an empty cell or at the edge.
    SetBoard(R"(
        1111122... .......... .......... .......... ..........
        .......... .......... .......... .......... .........4)");
    struct {
        // Directions 0 to 3 are right, down, left and up, as in the route tests; the higher
        // numbers are the diagonals.
        int row, col, direction, count;
    } cases[] = {
        {0, 0, 0, 5}, {0, 4, 0, 1}, {0, 5, 0, 2}, {0, 5, 2, 1},
        {0, 4, 2, 5}, {0, 7, 0, 3}, // empty cells count as a run of empties
        {9, 9, 0, 1}, {9, 9, 5, 1}, {9, 9, 7, 1}, {0, 0, 3, 1},
    };
    // From (0, 5) going right, columns 5 and 6 match and column 7 is empty: 2. Going left, column
    // 4 has another colour at once, which leaves the start cell: 1.
    for (const auto& c : cases)
        EXPECT_EQ(Form->CountRun(c.row, c.col, c.direction), c.count)
            << c.row << "," << c.col << " direction " << c.direction;
}

TEST_F(GameFixture, TheScoreAddsUpAcrossSweeps)
{
    SetBoard(R"(
        11111..... .......... .......... .......... ..........
        .......... .......... .......... .......... ..........)");
    // The caption itself carries the score: setting it to 37 is enough for the sweep of five to
    // arrive at 42.
    Form->Point->SetCaption(u"37");
    EXPECT_TRUE(Form->CheckLines());
    EXPECT_EQ(Form->Point->Caption(), u"42");
    // The board is now empty. Empty cells form long runs for CountRun, but the sweep must not take
    // them for balls, nor touch the score.
    EXPECT_FALSE(Form->CheckLines());
    EXPECT_EQ(Form->Point->Caption(), u"42");
}

} // namespace
