// The main window's game state: start-up, a new game, the dealer and the
// window's end.
#include "GameFixture.h"

#include <ostream>

namespace {

using GameStateTest = GameFixture;

TEST_F(GameStateTest, AfterStartUpThreeBallsStandNothingIsFramedAndTheScoreReadsZero)
{
    int balls = 0, framed = 0;
    for (auto& row : Form->Cells)
        for (cage* cell : row) {
            // A comparison adds 1 or 0, so these are counts of balls and of framed cells.
            balls += cell->GetBall() != 0;
            framed += cell->GetSelected();
        }
    EXPECT_EQ(balls, 3);
    EXPECT_EQ(framed, 0);
    // A hundred cells less the three dealt. The -1 in SelRow and SelCol stands for no selected
    // cell, as 0 is a real row and column.
    EXPECT_EQ(Form->FreeCount, 97);
    EXPECT_EQ(Form->SelRow, -1);
    EXPECT_EQ(Form->SelCol, -1);
    EXPECT_EQ(Form->Point->Caption(), u"0");
    EXPECT_EQ(Form->Caption(), u"Кубро");
    EXPECT_EQ(Form->ClientWidth(), 300);
    EXPECT_EQ(Form->ClientHeight(), 320);
}

TEST_F(GameStateTest, TheQuestionMarkShowsItsHintAndTheHandAndAClickOnItTheAboutBox)
{
    Form->Show();
    EXPECT_EQ(vcl::testing::ToolTipOver(Form->About), u"О программе . . .");
    EXPECT_EQ(vcl::testing::CursorOver(Form->About), crHandPoint);
    EXPECT_EQ(vcl::testing::ToolTipOver(Form->Point), u"");
    EXPECT_EQ(vcl::testing::CursorOver(Form->Cells[0][0]), crDefault);

    const std::string before = Board();
    // Made before the click, so that it is in place when the box opens; the box is modal and is
    // gone through within Click. What it showed is then read from Seen.
    vcl::testing::BoxAnswerer boxes;
    vcl::testing::Click(Form->About);
    ASSERT_EQ(boxes.Seen.size(), 1u);
    const vcl::testing::SeenBox& about = boxes.Seen[0];
    EXPECT_EQ(about.Caption, u"О программе . . .");
    EXPECT_EQ(about.Text, u"Игра Кубро\nСделали разработчики Кубро, 2026");
    EXPECT_EQ(about.Icon, MB_ICONQUESTION);
    EXPECT_EQ(about.Buttons, std::vector<String>{u"OK"});
    EXPECT_TRUE(about.Modal);
    EXPECT_EQ(Board(), before) << "the About box changed the game";
    EXPECT_EQ(Form->Point->Caption(), u"0");
}

TEST_F(GameStateTest, NewGameEmptiesTheBoardDealsThreeAndResetsTheScore)
{
    SetBoard(R"(
        1234512345
        5432154321
        ..........
        1111......
        ..........
        ..........
        ..........
        ..........
        ..........
        .........5)");
    Form->Point->SetCaption(u"123");
    // Deliberately not the number of free cells on the board above, which is 75. A deal that only
    // counted down from here would end at 1, so 97 shows that the count was set anew.
    Form->FreeCount = 4;
    // Read in threes as row, column and colour less one: ball 1 at (2, 3), ball 5 at (9, 9), ball
    // 2 at (2, 4). Had (9, 9) still held its ball, the 4 after it would have been taken as the
    // next row and every later draw would have shifted.
    Draws = {2, 3, 0, 9, 9, 4, 2, 4, 1}; // (9, 9) was emptied first
    Form->NewGame();
    EXPECT_EQ(Board(), Expected(R"(
        ..........
        ..........
        ...12.....
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        .........5)"));
    EXPECT_EQ(Form->FreeCount, 97);
    EXPECT_EQ(Form->SelRow, -1);
    EXPECT_EQ(Form->SelCol, -1);
    EXPECT_EQ(Form->Point->Caption(), u"0");
    EXPECT_TRUE(Draws.empty());
}

// One deal: the board and the draws it starts from, then the board, FreeCount and AddBalls' result
// expected after it. The result is false in the cases that leave no cell empty, even when three
// balls found a place. FreeCount drops by three in each case, also where fewer balls are placed:
// from two free cells it ends at -1, from one at -2.
struct DealCase {
    const char* name;
    const char* before;
    std::deque<int> draws;
    const char* after;
    int freeAfter;
    bool result;
    std::size_t drawsLeft;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of DealCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const DealCase& c, std::ostream* out)
{
    *out << c.name;
}

class DealerTest : public GameFixture, public ::testing::WithParamInterface<DealCase> {};

// The number of draws taken matters as much as the board. In WithFourFreeThreeAreFilled, 9, 2, 1
// puts ball 2 at (9, 2); the next 9, 2 hits that same ball and costs two draws; then 9, 4, 2 and
// 9, 8, 3 place balls 3 and 4. That is eleven draws, and the cell at column 5 stays free.
TEST_P(DealerTest, DealsThreeOrFillsWhatIsLeft)
{
    const DealCase& c = GetParam();
    SetBoard(c.before);
    Draws = c.draws;
    Draws.push_back(999); // left over: shows how many draws the deal took
    EXPECT_EQ(Form->AddBalls(), c.result);
    EXPECT_EQ(Board(), Expected(c.after));
    EXPECT_EQ(Form->FreeCount, c.freeAfter);
    // The one extra is the 999. A deal that drew once too often would take it and leave the queue
    // shorter than this.
    EXPECT_EQ(Draws.size(), c.drawsLeft + 1);
}

// Ten groups of ten, one for each row from the top, five groups to a line. Space between the
// groups carries no meaning, so boards may also be written a row to a line, as in the tests above.
const char* Empty = R"(
    .......... .......... .......... .......... ..........
    .......... .......... .......... .......... ..........)";

// The cases, laid out to be read, their boards as they look: a formatter would run them together.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Deals, DealerTest,
    ::testing::Values(
        // Row, column, colour for each ball; the colour draw is taken modulo 5.
        DealCase{"OnAnEmptyBoard", Empty, {0, 0, 0, 9, 9, 4, 5, 5, 7}, R"(
            1......... .......... .......... .......... ..........
            .....3.... .......... .......... .......... .........5)", 97, true, 0},
        // A drawn cell that holds a ball costs its row and column draws only.
        DealCase{"ADrawnFullCellIsDrawnAgain", R"(
            2......... .......... .......... .......... ..........
            .......... .......... .......... .......... ..........)",
                 {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}, R"(
            2......... .2........ ..3....... ...4...... ..........
            .......... .......... .......... .......... ..........)", 96, true, 0},
        DealCase{"WithFourFreeThreeAreFilled", R"(
            1111111111 1111111111 1111111111 1111111111 1111111111
            1111111111 1111111111 1111111111 1111111111 11.1..11.1)",
                 {9, 2, 1, 9, 2, 9, 4, 2, 9, 8, 3}, R"(
            1111111111 1111111111 1111111111 1111111111 1111111111
            1111111111 1111111111 1111111111 1111111111 11213.1141)", 1, true, 0},
        DealCase{"WithThreeFreeTheBoardFillsAndTheGameIsLost", R"(
            1111111111 1111111111 1111111111 1111111111 1111111111
            1111111111 1111111111 1111111111 1111111111 11.1.11.11)",
                 {9, 2, 0, 9, 4, 1, 9, 7, 2}, R"(
            1111111111 1111111111 1111111111 1111111111 1111111111
            1111111111 1111111111 1111111111 1111111111 1111211311)", 0, false, 0},
        // Two or fewer free: every free cell, row-major, draws only a colour.
        DealCase{"WithTwoFreeBothAreFilled", R"(
            1111111111 1111.11111 1111111111 1111111111 1111111111
            1111111111 1111111111 1111111111 1111111111 111111111.)",
                 {3, 1}, R"(
            1111111111 1111411111 1111111111 1111111111 1111111111
            1111111111 1111111111 1111111111 1111111111 1111111112)", -1, false, 0},
        DealCase{"WithOneFreeItIsFilled", R"(
            1111111111 1111111111 1111111111 1111111111 1111111111
            1111111111 1111111111 11111.1111 1111111111 1111111111)",
                 {4}, R"(
            1111111111 1111111111 1111111111 1111111111 1111111111
            1111111111 1111111111 1111151111 1111111111 1111111111)", -2, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(GameStateTest, RandomBelowZeroDrawsNothing)
{
    // Two draws for three calls: had the call with 0 taken one, 17 would be gone and the next call
    // would give 23 modulo 10, which is 3 and not 7. As it is, 17 modulo 10 gives 7 and 23 modulo
    // 5 gives 3.
    Draws = {17, 23};
    EXPECT_EQ(Form->RandomBelow(0), 0);
    EXPECT_EQ(Form->RandomBelow(10), 7);
    EXPECT_EQ(Form->RandomBelow(5), 3);
    EXPECT_TRUE(Draws.empty());
}

TEST_F(GameStateTest, TheWindowIsHiddenThenTheCellsAreDeletedOnceThenTheRestGoes)
{
    Form->Show();
    // The form owns one component more than it has controls besides the cells, so the two lists
    // are counted apart; a cell is in both.
    ASSERT_EQ(Form->ComponentCount(), 4 + 100);
    ASSERT_EQ(Form->ControlCount(), 3 + 100);
    struct Seen {
        bool visible;
        int components, controls;
    };
    std::vector<Seen> seen;
    // The form's own handler is copied into the lambda before the assignment replaces it, and is
    // called between the two records, so they show the state just before and just after it. The
    // form's pointer is copied too. The record is held by reference and outlives the call, as the
    // form ends inside this test.
    Form->OnDestroy = [&seen, form = Form, formDestroy = Form->OnDestroy](TObject* sender) {
        seen.push_back({form->Visible(), form->ComponentCount(), form->ControlCount()});
        formDestroy(sender);
        seen.push_back({form->Visible(), form->ComponentCount(), form->ControlCount()});
    };
    vcl::testing::RestartApplication();
    // One run of the handler leaves two records; a second run would leave four. The check also
    // guards the indexing below.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].visible);
    // All hundred cells are still there when the handler starts, so it is the handler that takes
    // them away, and by then the window is already hidden.
    EXPECT_EQ(seen[0].components, 104);
    EXPECT_EQ(seen[0].controls, 103);
    // The cells have left both lists: the form does not destroy them again.
    EXPECT_EQ(seen[1].components, 4);
    EXPECT_EQ(seen[1].controls, 3);
    Application->CreateForm(Form1); // for the fixture's own end
}

} // namespace
