// A board cell's picture and frame, pixel by pixel, and the board's layout.
#include "BoardFacts.h"
#include "GameFixture.h"

using vcl::testing::Grab;
using vcl::testing::Picture;
using vcl::testing::PictureOf;

namespace {

// Cells a test makes for itself, apart from the hundred on the form's board. Expected pictures are
// built from the list's own picture with Framed, so a test compares whole pictures and not chosen
// pixels.
class CellTest : public GameFixture {
protected:
    // The picture with the one-pixel red square on rows and columns 1 and 28.
    static Picture Framed(Picture picture)
    {
        // Both ends are inclusive, so the square's sides are 28 pixels long and row and column 0
        // and 29 stay as the picture has them. The picture comes in by value, so the caller's copy
        // keeps its pixels.
        for (int y = 1; y <= 28; ++y)
            for (int x = 1; x <= 28; ++x)
                if (x == 1 || x == 28 || y == 1 || y == 28)
                    picture.Pixels[picture.Index(x, y)] = clRed;
        return picture;
    }

    // Makes a cell with the form and its image list and notes it in Made. The test only borrows
    // the pointer: TearDown deletes it, so a test must not.
    cage* NewCell()
    {
        auto* cell = new cage(Form, Form->ImageList1, 0, 20);
        Made.push_back(cell);
        return cell;
    }

    void TearDown() override
    {
        // These cells go first, while the form and image list they were made with have not yet
        // been through the base's teardown. With the order turned round they could be deleted
        // after what they rely on.
        for (cage* cell : Made)
            delete cell;
        GameFixture::TearDown();
    }

    std::vector<cage*> Made;
};

TEST_F(CellTest, TheEmptyTileIsTileGreenWithAGreyLineAlongItsTopAndLeft)
{
    // SetBall has not been called, so this is also what a new cell shows.
    const Picture tile = Grab(NewCell());
    ASSERT_EQ(tile.Width, 30);
    ASSERT_EQ(tile.Height, 30);
    const TColor line = RGB(facts::GridLine.r, facts::GridLine.g, facts::GridLine.b);
    const TColor green = RGB(facts::Tile.r, facts::Tile.g, facts::Tile.b);
    // The corner (0, 0) belongs to the line. The sizes were asserted above so that no pixel
    // outside the picture is read here.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(tile.At(x, y), (x == 0 || y == 0) ? line : green) << x << "," << y;
}

TEST_F(CellTest, EachBallCodeShowsItsPictureUnscaledAndAgainWhenSetTwice)
{
    cage* cell = NewCell();
    // The repeats 5, 5 and 3, 3 set a code the cell already shows; the 0 between them goes from a
    // ball to the empty tile and back to a ball.
    for (int code : {1, 2, 3, 4, 5, 5, 0, 3, 3}) {
        cell->SetBall(code);
        EXPECT_EQ(cell->GetBall(), code);
        EXPECT_EQ(Grab(cell), PictureNumber(code)) << "code " << code;
    }
}

TEST_F(CellTest, TheFrameIsARedSquareOnRowsAndColumnsOneAndTwentyEightAndGoesWhenCleared)
{
    cage* cell = NewCell();
    // Code 0 is among them because an empty cell takes the frame too. Each round ends with the
    // frame cleared, so the next starts from a plain picture.
    for (int code : {4, 1, 0}) {
        cell->SetBall(code);
        cell->SetSelected(true);
        EXPECT_TRUE(cell->GetSelected());
        EXPECT_EQ(Grab(cell), Framed(PictureNumber(code))) << "code " << code;
        cell->SetSelected(true); // again: the same picture
        EXPECT_EQ(Grab(cell), Framed(PictureNumber(code))) << "code " << code;
        cell->SetSelected(false);
        EXPECT_EQ(Grab(cell), PictureNumber(code)) << "code " << code;
    }
}

TEST_F(CellTest, EmptyingASelectedCellShowsTheEmptyTileWithTheFrame)
{
    cage* cell = NewCell();
    cell->SetBall(2);
    cell->SetSelected(true);
    // The frame was drawn over ball 2, so the new picture must be followed by the frame again,
    // without another SetSelected.
    cell->SetBall(0);
    EXPECT_EQ(Grab(cell), Framed(PictureNumber(0)));
}

TEST_F(CellTest, AllHundredCellsSitAtTheirPlaceWithTheirIndexAsTag)
{
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const cage* cell = Form->Cells[row][col];
            ASSERT_NE(cell, nullptr);
            // For row 7, column 3 this gives tag 73, left 90 and top 230, the place looked at in
            // the window below.
            EXPECT_EQ(cell->Tag(), row * 10 + col);
            EXPECT_EQ(cell->Left(), 30 * col);
            EXPECT_EQ(cell->Top(), 30 * row + 20);
            EXPECT_EQ(cell->Width(), 30);
            EXPECT_EQ(cell->Height(), 30);
            EXPECT_EQ(cell->Parent(), Form);
            EXPECT_EQ(cell->Owner(), Form);
        }
    // What the window shows at (90, 230) is the cell at row 7, column 3.
    SetBoard(R"(
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ...4......
        ..........
        ..........)");
    Form->Cells[7][3]->SetSelected(true);
    const Picture window = Grab(Form);
    ASSERT_EQ(window.Width, 300);
    ASSERT_EQ(window.Height, 320);
    const Picture cell = Framed(PictureNumber(4));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(window.At(90 + x, 230 + y), cell.At(x, y)) << x << "," << y;
    Form->Cells[7][3]->SetSelected(false);
}

TEST_F(CellTest, TheHeaderShowsTheWindowColourAroundItsLabels)
{
    const Picture window = Grab(Form);
    int background = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x)
            background += window.At(x, y) == RGB(192, 220, 192);
    // The three labels take a small part of the strip; the rest is the window.
    EXPECT_GT(background, 300 * 20 * 3 / 4);
    // The board starts right below it.
    EXPECT_EQ(window.At(0, 20), RGB(128, 128, 128));
    // The last cell starts at (270, 290), so its pixel (29, 29) is the window's last, (299, 319):
    // the board reaches the window's corner with nothing left over.
    EXPECT_EQ(window.At(299, 319), Grab(Form->Cells[9][9]).At(29, 29));
}

} // namespace
