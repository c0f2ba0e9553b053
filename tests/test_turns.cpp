// Turns: what the player's clicks on the board do, from selecting a ball to
// the loss of a game, and what clicks during a turn must not do.
#include "GameFixture.h"

#include <ostream>

#include <algorithm>
#include <utility>
#include <vector>

using vcl::testing::BoxAnswerer;
using vcl::testing::SeenBox;

namespace {

// Full boards in these cases are made of rows in which no two neighbouring
// cells, in any direction, share a colour, so only the case's own moves and
// deals make runs.
class TurnTest : public GameFixture {
protected:
    // Adds up the selected flags, so a frame left behind on an earlier cell is noticed as well as
    // a missing one.
    int Frames() const
    {
        int frames = 0;
        for (auto& row : Form->Cells)
            for (cage* cell : row)
                frames += cell->GetSelected();
        return frames;
    }

    // What holds after every turn that does not end the game.
    void ExpectBetweenTurns()
    {
        // -1 in both fields means that no ball is selected; they must be reset together with the
        // frame, since the next click is judged by them.
        EXPECT_EQ(Form->SelRow, -1);
        EXPECT_EQ(Form->SelCol, -1);
        EXPECT_EQ(Frames(), 0);
        // The counter is kept apart from the cells, so it is compared with a fresh count of the
        // board.
        EXPECT_EQ(Form->FreeCount, EmptyCells(*Form));
        EXPECT_LT(LongestRun(*Form), 5) << Board();
    }

    void ExpectSelected(int row, int col)
    {
        EXPECT_EQ(Form->SelRow, row);
        EXPECT_EQ(Form->SelCol, col);
        // Together with the check below, this proves that the frame moved: one frame in all, and
        // it is on this cell.
        EXPECT_EQ(Frames(), 1);
        EXPECT_TRUE(Form->Cells[row][col]->GetSelected());
    }
};

TEST_F(TurnTest, ClicksOnBallsSelectMoveAndDropTheFrame)
{
    SetBoard(R"(
        1....2.... .......... .......... .......... ..........
        .......... .......... .......... .......... .........3)");
    const std::string board = Board();
    // Numbers handed to the game in place of random ones. If they are still there at the end, no
    // deal took place, even one whose balls would be hard to spot on the board.
    Draws = {0, 1, 0}; // a deal would take these

    ClickCell(4, 4); // empty, nothing selected: nothing happens
    ExpectBetweenTurns();
    // From here each click changes the selection left by the one before, so the order of the
    // clicks matters.
    ClickCell(0, 0);
    ExpectSelected(0, 0);
    ClickCell(0, 5); // another ball, of another colour
    ExpectSelected(0, 5);
    ClickCell(9, 9);
    ExpectSelected(9, 9);
    ClickCell(9, 9); // the selected ball again: dropped
    ExpectBetweenTurns();
    ClickCell(3, 3); // and an empty cell now does nothing
    ExpectBetweenTurns();
    // Selecting, reselecting and dropping leave no trace on the board and take no animation step.
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Draws.size(), 3u);
    EXPECT_EQ(Steps, 0);
}

TEST_F(TurnTest, ADoubleClickOnABallSelectsIt)
{
    // The mouse input below goes to the controls of the window, so the form is shown first.
    Form->Show();
    SetBoard(R"(
        .......... .......... ....2..... .......... ..........
        .......... .......... .......... .......... ..........)");
    // If both halves of the double-click counted as clicks, the second would drop the selection
    // made by the first. Ending up selected shows that it acts as one click.
    vcl::testing::DoubleClick(Form->Cells[2][4]);
    ExpectSelected(2, 4);
    // Pressing on one cell and releasing on another is no click.
    vcl::testing::Press(Form->Cells[2][4], 15, 15);
    // Coordinates are relative to the cell that was pressed. Cells are 30 wide, so x = 45 is the
    // middle of the neighbour to the right.
    vcl::testing::Release(Form->Cells[2][4], 45, 15);
    ExpectSelected(2, 4);
    // A full click on the same cell drops the frame, so the selection was still live after the
    // stray release.
    vcl::testing::Click(Form->Cells[2][4]);
    ExpectBetweenTurns();
}

TEST_F(TurnTest, AMoveThatCannotBeMadeDropsTheSelectionAndChangesNothingElse)
{
    // Routes run along rows and columns, so the balls at (8, 9) and (9, 8) are enough to close off
    // the corner (9, 9). Four balls in all leave the 96 free cells checked below.
    SetBoard(R"(
        1......... .......... .......... .......... ..........
        .......... .......... .......... ........22 ........2.)");
    Form->Point->SetCaption(u"12");
    const std::string board = Board();
    // A refused move is not a turn: had a deal followed it, these numbers would be used up.
    Draws = {0, 1, 0};
    ClickCell(0, 0);
    ClickCell(9, 9);
    ExpectBetweenTurns();
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Form->Point->Caption(), u"12");
    EXPECT_EQ(Form->FreeCount, 96);
    EXPECT_EQ(Draws.size(), 3u) << "no balls dealt";
    EXPECT_EQ(Steps, 0);
}

TEST_F(TurnTest, AMoveThatCompletesARunScoresItAndDealsNothing)
{
    // The ball at (6, 3) is four rows and four columns from (2, 7), where it extends columns 3 to
    // 6 of row 2 to five.
    SetBoard(R"(
        .......... .......... ...1111... .......... ..........
        .......... ...1...... .......... .......... ..........)");
    Draws = {0, 0, 0};
    ClickCell(6, 3);
    ClickCell(2, 7);
    EXPECT_EQ(Board(), Expected(R"(
        .......... .......... .......... .......... ..........
        .......... .......... .......... .......... ..........)"));
    EXPECT_EQ(Steps, 8 + 5) << "eight steps of walk, five of removal";
    EXPECT_EQ(Form->Point->Caption(), u"5");
    // All five balls of the board were in the run, so the counter comes back to a full 100.
    EXPECT_EQ(Form->FreeCount, 100);
    EXPECT_EQ(Draws.size(), 3u);
    ExpectBetweenTurns();
}

TEST_F(TurnTest, AMoveThatCompletesNothingBringsThreeBalls)
{
    SetBoard(R"(
        2......... .......... .......... .......... ..........
        .......... .......... .......... .......... ..........)");
    // A dealt ball takes three numbers: row, column and colour less one. 5, 5, 0 puts colour 1 at
    // (5, 5); 0, 1, 3 puts colour 4 at (0, 1); 9, 9, 4 puts colour 5 at (9, 9).
    Draws = {5, 5, 0, 0, 1, 3, 9, 9, 4};
    ClickCell(0, 0);
    ClickCell(0, 3);
    EXPECT_EQ(Board(), Expected(R"(
        .4.2...... .......... .......... .......... ..........
        .....1.... .......... .......... .......... .........5)"));
    // These are the three cells of the walk; dealing the balls adds no animation step.
    EXPECT_EQ(Steps, 3);
    EXPECT_EQ(Form->FreeCount, 96);
    EXPECT_EQ(Form->Point->Caption(), u"0");
    EXPECT_TRUE(Draws.empty());
    ExpectBetweenTurns();
}

TEST_F(TurnTest, BallsDealtIntoARunAreRemovedAndScoredInTheSameTurn)
{
    SetBoard(R"(
        1111...... .......... .......... .......... ..........
        .......... .......... .......... .......... 3.........)");
    // The first ball dealt is colour 1 at (0, 4), which completes the four in row 0. The other two
    // land away from everything and stay.
    Draws = {0, 4, 0, 5, 5, 1, 6, 6, 2};
    ClickCell(9, 0);
    ClickCell(9, 1);
    EXPECT_EQ(Board(), Expected(R"(
        .......... .......... .......... .......... ..........
        .....2.... ......3... .......... .......... .3........)"));
    EXPECT_EQ(Form->Point->Caption(), u"5");
    // Five balls leave 95 free cells; the deal takes three and the sweep gives back five: 95 - 3 +
    // 5 = 97.
    EXPECT_EQ(Form->FreeCount, 95 + 2);
    EXPECT_EQ(Steps, 1 + 5);
    ExpectBetweenTurns();
}

TEST_F(TurnTest, OneMoveCompletingTwoRunsScoresOnlyTheFirstFound)
{
    // Moving to (4, 4) completes column 4 and row 4 at once. The scan meets the top of the column,
    // (0, 4), before it reaches row 4; removing the column takes the shared ball, and the row is
    // left with four.
    SetBoard(R"(
        ....1..... ....1..... ....1..... ....1..... 1111......
        .......... .......... .......... .......... .....1....)");
    Draws = {9, 9, 0};
    ClickCell(9, 5);
    ClickCell(4, 4);
    EXPECT_EQ(Board(), Expected(R"(
        .......... .......... .......... .......... 1111......
        .......... .......... .......... .......... ..........)"));
    EXPECT_EQ(Form->Point->Caption(), u"5");
    EXPECT_EQ(Draws.size(), 3u) << "no balls dealt";
    ExpectBetweenTurns();
}

TEST_F(TurnTest, WithFourFreeTheGameGoesOnThenTheLastMoveLosesIt)
{
    SetBoard(R"(
        1234512345 3451234512 5123451234 2345123451 4512345123
        1234512345 3451234512 5123451234 23451234.. 45123451..)");
    // A score other than zero, so that the value seen behind the box can be told from the one a
    // new game starts with.
    Form->Point->SetCaption(u"41");
    // (9, 7) to (8, 8) in two steps; the deal fills three of the four free cells.
    Draws = {8, 9, 1, 9, 8, 2, 9, 9, 3};
    ClickCell(9, 7);
    ClickCell(8, 8);
    EXPECT_EQ(Steps, 2);
    // The move leaves four cells free, among them (9, 7), where the ball came from. The deal
    // leaves just that one empty, and a single free cell does not yet end the game.
    EXPECT_EQ(Form->FreeCount, 1);
    ExpectBetweenTurns();
    EXPECT_EQ(Board(), Expected(R"(
        1234512345 3451234512 5123451234 2345123451 4512345123
        1234512345 3451234512 5123451234 2345123412 4512345.34)"));
    EXPECT_TRUE(Draws.empty());

    // A neighbour moves into the last free cell; the deal fills the cell it
    // left and the game is lost.
    BoxAnswerer boxes;
    std::string boardInBox;
    std::u16string scoreInBox;
    // Runs while the message box is open. The board and score must be copied here, because they
    // are replaced by those of the new game once the box is closed.
    boxes.WhileOpen = [&](const SeenBox&) {
        boardInBox = Board();
        scoreInBox = Form->Point->Caption();
    };
    // With fewer than three free cells no positions are drawn, only a colour for each cell, so one
    // number is enough: 0 puts colour 1 at (9, 6).
    Draws = {0};
    ClickCell(9, 6);
    ClickCell(9, 7);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].Text, u"Вы проиграли.");
    EXPECT_EQ(boxes.Seen[0].Caption, u"Ай ай ай . . .");
    EXPECT_EQ(boxes.Seen[0].Icon, MB_ICONINFORMATION);
    EXPECT_TRUE(boxes.Seen[0].Modal);
    EXPECT_EQ(boardInBox, Expected(R"(
        1234512345 3451234512 5123451234 2345123451 4512345123
        1234512345 3451234512 5123451234 2345123412 4512341534)"));
    EXPECT_EQ(scoreInBox, u"41") << "the final score shows behind the box";
    // After OK: a new game.
    EXPECT_EQ(EmptyCells(*Form), 97);
    // The new game has three balls on the board. Where they lie is not checked, since no numbers
    // were laid out for them.
    EXPECT_EQ(Form->FreeCount, 97);
    EXPECT_EQ(Form->Point->Caption(), u"0");
    ExpectBetweenTurns();
}

struct EndingCase {
    const char* name;
    const char* before;
    // The ball clicked first and the cell clicked next. The move must be possible and must
    // complete no run, or there would be no deal.
    int fromRow, fromCol, toRow, toCol;
    // Three numbers a ball when three cells are free after the move; with fewer, just the colours,
    // filling the free cells in scan order. {1, 2} gives colour 2 to (9, 7) and colour 3 to (9,
    // 9).
    std::deque<int> draws;
    // The full board as it stands while the message is shown, before the new game clears it.
    const char* inBox;
};

void PrintTo(const EndingCase& c, std::ostream* out)
{
    *out << c.name;
}

class EndingTest : public TurnTest, public ::testing::WithParamInterface<EndingCase> {};

// Pins the order of steps after a deal: a full board ends the game before the sweep is run. In the
// first case the deal turns the start of row 8 into six balls of colour 1, yet the score stays at
// zero and the six are still there behind the box.
TEST_P(EndingTest, ADealThatFillsTheBoardLosesBeforeAnyRunIsScored)
{
    const EndingCase& c = GetParam();
    SetBoard(c.before);
    BoxAnswerer boxes;
    std::string inBox;
    boxes.WhileOpen = [&](const SeenBox&) {
        inBox = Board();
        // Checked inside the callback, because after the box the caption reads "0" in any case.
        EXPECT_EQ(Form->Point->Caption(), u"0") << "runs made by the last deal are not scored";
    };
    Draws = c.draws;
    ClickCell(c.fromRow, c.fromCol);
    ClickCell(c.toRow, c.toCol);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].Text, u"Вы проиграли.");
    EXPECT_EQ(inBox, Expected(c.inBox));
    EXPECT_EQ(EmptyCells(*Form), 97);
    EXPECT_EQ(Form->FreeCount, 97);
    EXPECT_EQ(Form->Point->Caption(), u"0");
    ExpectBetweenTurns();
}

// The cases, laid out to be read, their boards as they look: a formatter would run them together.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    ::testing::Values(
        // Three free after the move: the deal fills them, even forming a run.
        EndingCase{"ThreeFreeEvenWithARun", R"(
            1234512345 3451234512 5123451234 2345123451 4512345123
            1234512345 3451234512 5123451234 1..1112345 451234512.)",
                   9, 8, 9, 9, {8, 1, 0, 8, 2, 0, 9, 8, 4}, R"(
            1234512345 3451234512 5123451234 2345123451 4512345123
            1234512345 3451234512 5123451234 1111112345 4512345152)"},
        EndingCase{"TwoFreeBothFilled", R"(
            1234512345 3451234512 5123451234 2345123451 4512345123
            1234512345 3451234512 5123451234 2345123451 45123451..)",
                   9, 7, 9, 8, {1, 2}, R"(
            1234512345 3451234512 5123451234 2345123451 4512345123
            1234512345 3451234512 5123451234 2345123451 4512345213)"},
        EndingCase{"OneFreeFilled", R"(
            1234512345 3451234512 5123451234 2345123451 4512345123
            1234512345 3451234512 5123451234 2345123451 45123451.3)",
                   9, 7, 9, 8, {4}, R"(
            1234512345 3451234512 5123451234 2345123451 4512345123
            1234512345 3451234512 5123451234 2345123451 4512345513)"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A move of eight steps that completes a row of five: steps 1 to 8 walk,
// 9 to 13 remove. Clicks come in the middle, through the window system.
struct Interruption {
    const char* name;
    // Counted from 1, as the step number passed to the hook.
    int atStep;
    std::vector<std::pair<int, int>> clicks; // cells clicked at that step
    bool doubleClick = false;
    // The press is on (8, 4) and the release two cells to its left, which should not count as a
    // click on either. The cases set these three flags by position, so their order matters.
    bool pressHereReleaseThere = false;
    bool closeRequest = false;
};

void PrintTo(const Interruption& c, std::ostream* out)
{
    *out << c.name;
}

class InterruptedTurnTest : public TurnTest, public ::testing::WithParamInterface<Interruption> {
protected:
    // The ball at (8, 4) takes no part in the move; it is there to be clicked on during the turn.
    static constexpr const char* Start = R"(
        .......... .......... ...1111... .......... ..........
        .......... ...1...... .......... ....2..... ..........)";

    struct Outcome {
        std::string board;
        std::u16string score;
        int freeCount, steps;
    };

    // The second click returns only when the whole turn is over, walk and removal included, so the
    // outcome can be read straight after it.
    Outcome Play()
    {
        ClickCell(6, 3);
        ClickCell(2, 7);
        return {Board(), Form->Point->Caption(), Form->FreeCount, Steps};
    }
};

// Plays the same move twice, first left alone and then with input in the middle, and expects the
// same outcome. During the second play each step also checks that the input changed nothing the
// running turn depends on.
TEST_P(InterruptedTurnTest, ClicksDuringATurnAreDroppedAndTheTurnEndsAsIfNoneHadCome)
{
    const Interruption& c = GetParam();
    if (c.closeRequest && !vcl::testing::HasCloseButton())
        GTEST_SKIP() << vcl::testing::NoCloseButton;
    Form->Show();
    SetBoard(Start);
    Draws = {0, 0, 0, 0, 1, 1}; // a deal, if there were one, would take these
    const Outcome undisturbed = Play();
    // Guards the cases themselves: their step numbers assume eight steps of walk and five of
    // removal.
    ASSERT_EQ(undisturbed.steps, 13);
    ASSERT_EQ(undisturbed.score, u"5");

    // Puts back the state of the first play. The step counter is not part of the board and would
    // otherwise go on from 13.
    SetBoard(Start);
    Steps = 0;
    Draws = {0, 0, 0, 0, 1, 1};
    int routeLength = -1;
    std::vector<int> route;
    DuringStep = [&](int step) {
        // The route is known once the walk has begun, so the first step takes the copy that the
        // later ones are compared with.
        if (step == 1) {
            routeLength = Form->RouteLength;
            route.assign(Form->Route, Form->Route + 100);
        }
        // The board does change from one step to the next, so it is copied anew in each and must
        // hold still only while the input is handled.
        const std::string before = Board();
        if (step == c.atStep) {
            for (auto [row, col] : c.clicks)
                vcl::testing::Click(Form->Cells[row][col]);
            if (c.doubleClick)
                vcl::testing::DoubleClick(Form->Cells[8][4]);
            if (c.pressHereReleaseThere) {
                vcl::testing::Press(Form->Cells[8][4], 15, 15);
                vcl::testing::Release(Form->Cells[8][4], -45, 15);
            }
            if (c.closeRequest)
                vcl::testing::RequestClose(Form);
            // Has waiting messages handled now, in the middle of the turn, rather than after it,
            // when a click would be legitimate.
            Application->ProcessMessages();
        }
        // Nothing of the running turn moved under it.
        EXPECT_EQ(Board(), before) << "step " << step;
        // During the turn the selection still names the cell the ball started from, although the
        // ball has left it and no cell shows a frame any more.
        EXPECT_EQ(Form->SelRow, 6) << "step " << step;
        EXPECT_EQ(Form->SelCol, 3) << "step " << step;
        EXPECT_EQ(Frames(), 0) << "step " << step;
        EXPECT_EQ(Form->RouteLength, routeLength) << "step " << step;
        EXPECT_TRUE(std::equal(route.begin(), route.end(), Form->Route)) << "step " << step;
    };
    const Outcome disturbed = Play();
    EXPECT_EQ(disturbed.board, undisturbed.board);
    EXPECT_EQ(disturbed.score, undisturbed.score);
    EXPECT_EQ(disturbed.freeCount, undisturbed.freeCount);
    EXPECT_EQ(disturbed.steps, undisturbed.steps);
    EXPECT_EQ(Draws.size(), 6u);
    // Dropped, not kept for later: nothing is selected after the turn.
    ExpectBetweenTurns();
    // A close request takes effect without cutting the turn short: the application is marked as
    // terminated while the turn plays on to its normal end.
    EXPECT_EQ(Application->Terminated(), c.closeRequest);
    EXPECT_TRUE(Form->Visible()) << "the window stays until the loop ends";
}

// The cases, laid out to be read, their boards as they look: a formatter would run them together.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Clicks, InterruptedTurnTest,
    ::testing::Values(
        Interruption{"OnAnotherBallDuringTheWalk", 3, {{8, 4}}},
        Interruption{"OnTheWalkingBallAndWhereItStarted", 3, {{6, 3}, {6, 5}, {6, 6}}},
        Interruption{"OnEmptyCellsAndTheTargetDuringTheWalk", 5, {{0, 0}, {2, 7}, {9, 9}}},
        Interruption{"OnABallThenAnEmptyCellDuringTheWalk", 2, {{8, 4}, {0, 0}}},
        Interruption{"OnTheVanishingRunDuringTheRemoval", 10, {{2, 5}, {2, 6}, {2, 3}}},
        Interruption{"OnAnotherBallThenAnEmptyCellDuringTheRemoval", 12, {{8, 4}, {9, 0}}},
        Interruption{"ADoubleClickDuringTheWalk", 4, {}, true},
        Interruption{"APressReleasedOverAnotherCellDuringTheRemoval", 11, {}, false, true},
        Interruption{"ACloseRequestDuringTheWalk", 3, {}, false, false, true},
        Interruption{"ACloseRequestDuringTheRemoval", 9, {{8, 4}}, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TurnTest, ACloseRequestDuringALosingTurnStillShowsTheLossAndTheNewGame)
{
    if (!vcl::testing::HasCloseButton())
        GTEST_SKIP() << vcl::testing::NoCloseButton;
    Form->Show();
    // One cell is free. The ball from (9, 7) moves into it and the deal fills the cell it left, so
    // the game is lost after a walk of one step, the step at which the request comes.
    SetBoard(R"(
        1234512345 3451234512 5123451234 2345123451 4512345123
        1234512345 3451234512 5123451234 2345123451 45123451.3)");
    BoxAnswerer boxes;
    Draws = {4};
    DuringStep = [&](int) { vcl::testing::RequestClose(Form); };
    ClickCell(9, 7);
    ClickCell(9, 8);
    // The application is already terminated, yet the box must still appear and the new game must
    // still be dealt.
    EXPECT_TRUE(Application->Terminated());
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].Text, u"Вы проиграли.");
    EXPECT_EQ(EmptyCells(*Form), 97);
    EXPECT_TRUE(Form->Visible());
}

} // namespace
