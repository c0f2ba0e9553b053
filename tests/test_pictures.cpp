// The six board pictures and the two icons, as drawn at build time.
#include "BoardFacts.h"
#include "GameFixture.h"

#include <cmath>
#include <cstring>
#include <set>
#include <tuple>

using vcl::testing::LoadPicture;
using vcl::testing::Picture;
using vcl::testing::PictureOf;

namespace {

using PicturesTest = GameFixture;

constexpr TColor ColourOf(facts::Colour c)
{
    return RGB(c.r, c.g, c.b);
}

TEST_F(PicturesTest, TheListHoldsSixOpaquePicturesOfThirtyByThirty)
{
    EXPECT_EQ(Form->ImageList1->Count(), 6);
    EXPECT_EQ(Form->ImageList1->Height(), 30);
    EXPECT_EQ(Form->ImageList1->Width(), 30);
    TBitmap bitmap;
    EXPECT_FALSE(Form->ImageList1->GetBitmap(6, &bitmap));
    EXPECT_FALSE(Form->ImageList1->GetBitmap(-1, &bitmap));
    EXPECT_EQ(bitmap.Width(), 0);
}

TEST_F(PicturesTest, EveryBallHasItsColourWithinEightLevelsAtEachPoint)
{
    ASSERT_EQ(facts::BallCount, Form->ImageList1->Count() - 1) << "the board's facts give each ball its colours";
    for (int ball = 1; ball <= facts::BallCount; ++ball) {
        const Picture picture = PictureNumber(ball);
        for (int p = 0; p < facts::SampleCount; ++p) {
            const facts::Sample& at = facts::Samples[p];
            const TColor c = picture.At(at.x, at.y);
            const facts::Colour want = facts::BallColours[ball - 1][p];
            EXPECT_NEAR(GetRValue(c), want.r, 8) << "ball " << ball << ", " << at.where;
            EXPECT_NEAR(GetGValue(c), want.g, 8) << "ball " << ball << ", " << at.where;
            EXPECT_NEAR(GetBValue(c), want.b, 8) << "ball " << ball << ", " << at.where;
        }
    }
}

TEST_F(PicturesTest, BallsKeepTheGreyLinesAndSitOnALighterGradient)
{
    for (int ball = 1; ball <= 5; ++ball) {
        const Picture picture = PictureNumber(ball);
        for (int i = 0; i < 30; ++i) {
            ASSERT_EQ(picture.At(i, 0), ColourOf(facts::GridLine)) << "ball " << ball;
            ASSERT_EQ(picture.At(0, i), ColourOf(facts::GridLine)) << "ball " << ball;
        }
        // Offset above the tile colour at the corners: about +12, +32, +2, -5.
        const struct {
            int x, y, offset;
        } corners[] = {{1, 1, 12}, {29, 1, 32}, {29, 29, 2}, {1, 29, -5}};
        for (const auto& corner : corners) {
            const TColor c = picture.At(corner.x, corner.y);
            EXPECT_NEAR(GetRValue(c), facts::Tile.r + corner.offset, 3) << corner.x << "," << corner.y;
            EXPECT_NEAR(GetGValue(c), facts::Tile.g + corner.offset, 3) << corner.x << "," << corner.y;
            EXPECT_NEAR(GetBValue(c), facts::Tile.b + corner.offset, 3) << corner.x << "," << corner.y;
        }
    }
}

TEST_F(PicturesTest, TheBallIsADiscFromColumnThreeToTwentySixAndRowThreeToTwentySix)
{
    const Picture blue = PictureNumber(1);
    const auto isBall = [&blue](int x, int y) { return GetRValue(blue.At(x, y)) < 100; };
    // Row 15 across: columns 3 to 26 are ball, 1 and 28 are background.
    EXPECT_TRUE(isBall(4, 15) && isBall(25, 15));
    EXPECT_FALSE(isBall(1, 15) || isBall(28, 15));
    // Column 15 down: rows 3 to 25 ball, row 1 and 28 background.
    EXPECT_TRUE(isBall(15, 4) && isBall(15, 25));
    EXPECT_FALSE(isBall(15, 1) || isBall(15, 28));
    // Corners of the square around the disc are background.
    EXPECT_FALSE(isBall(4, 4) || isBall(25, 4) || isBall(4, 25) || isBall(25, 25));
}

TEST_F(PicturesTest, TheIconsAreTheBlueBallCutOutWithAlpha)
{
    const Picture blue = PictureNumber(1);
    const struct {
        const char* resource;
        int lineAlpha;
    } icons[] = {{"FORM1ICON", 20}, {"MAINICON", 0}};
    for (const auto& icon : icons) {
        const Picture picture = LoadPicture(String(icon.resource, icon.resource + std::strlen(icon.resource)));
        ASSERT_EQ(picture.Width, 30) << icon.resource;
        ASSERT_EQ(picture.Height, 30) << icon.resource;
        int opaque = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (picture.AlphaAt(x, y) == 255) {
                    ++opaque;
                    ASSERT_EQ(picture.At(x, y), blue.At(x, y)) << icon.resource << " " << x << "," << y;
                }
        EXPECT_GT(opaque, 250) << icon.resource; // most of the disc
        EXPECT_EQ(picture.AlphaAt(15, 15), 255) << icon.resource;
        EXPECT_EQ(picture.AlphaAt(2, 2), 0) << icon.resource;
        EXPECT_EQ(picture.AlphaAt(29, 29), 0) << icon.resource;
        EXPECT_NEAR(picture.AlphaAt(0, 10), icon.lineAlpha, 2) << icon.resource;
        EXPECT_NEAR(picture.AlphaAt(10, 0), icon.lineAlpha, 2) << icon.resource;
        // The outline is smoothed: some pixels only partly opaque.
        int partial = 0;
        for (int x = 0; x < 30; ++x)
            partial += picture.AlphaAt(x, 15) > 0 && picture.AlphaAt(x, 15) < 255;
        EXPECT_GE(partial, 2) << icon.resource;
    }
}

} // namespace

// When the screen's ratio changes (a page zoomed), a bitmap is drawn again
// from what was drawn on it: the list's picture as drawn for the new ratio,
// the frame as wide as that ratio makes it; and back again as it was.
TEST_F(PicturesTest, ABitmapDrawnAgainAtAnotherRatioShowsThePictureDrawnForItUnderItsFrame)
{
    constexpr int Ball = 4;
    // As a cell draws itself: a picture of the list, then the frame.
    TBitmap picture;
    ASSERT_TRUE(Form->ImageList1->GetBitmap(Ball, &picture));
    TBitmap cell;
    cell.SetSize(30, 30);
    const TRect square = Rect(0, 0, 30, 30);
    cell.Canvas()->CopyRect(square, picture.Canvas(), square);
    cell.Canvas()->Pen.Color = clRed;
    cell.Canvas()->Brush.Style = bsClear;
    cell.Canvas()->Rectangle(1, 1, 29, 29);
    const Picture first = PictureOf(cell);

    cell.SetPixelRatio(2);
    const Picture drawn = LoadPicture(u"PICTURES_2X");
    const Picture shown = PictureOf(cell);
    ASSERT_EQ(shown.Width, 60);
    ASSERT_EQ(shown.Height, 60);
    ASSERT_GE(drawn.Width, 60);
    const int perRow = drawn.Width / 60, left = Ball % perRow * 60, top = Ball / perRow * 60;
    const auto onFrame = [](int x, int y) {
        const auto edge = [](int v) { return (v >= 2 && v < 4) || (v >= 56 && v < 58); };
        const auto inside = [](int v) { return v >= 2 && v < 58; };
        return inside(x) && inside(y) && (edge(x) || edge(y));
    };
    int differing = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (shown.At(x, y) != (onFrame(x, y) ? clRed : drawn.At(left + x, top + y)))
                ++differing;
    EXPECT_EQ(differing, 0);

    cell.SetPixelRatio(1);
    EXPECT_EQ(PictureOf(cell), first);
}

// The window taken to a screen at 200 % and back: the board shows the
// pictures drawn for the ratio of the screen it is on, the frame two device
// pixels wide there, and the hundred cells share one set of pixels per
// picture shown.
TEST_F(PicturesTest, AWindowMovedToAScreenOfAnotherRatioShowsThePicturesDrawnForIt)
{
    SetBoard(R"(
        1 2 . . . . . . . .
        . 3 . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . 4 4
    )");
    Form->Cells[9][9]->SetSelected(true);
    Form->Show();
    const Picture atOne = vcl::testing::Grab(Form->Cells[0][0]);
    ASSERT_EQ(atOne.Width, 30);

    vcl::testing::MoveToScreenOfRatio(Form, 2);
    const Picture drawn = LoadPicture(u"PICTURES_2X");
    const int perRow = drawn.Width / 60;
    const auto expected = [&](int ball, bool framed) {
        Picture picture{60, 60, {}, {}};
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) {
                const bool frame = x >= 2 && x < 58 && y >= 2 && y < 58 && (x < 4 || x >= 56 || y < 4 || y >= 56);
                picture.Pixels.push_back(framed && frame ? clRed
                                                         : drawn.At(ball % perRow * 60 + x, ball / perRow * 60 + y));
                picture.Alpha.push_back(255);
            }
        return picture;
    };
    for (const auto& [row, col, ball, framed] : {std::tuple{0, 0, 1, false}, std::tuple{0, 1, 2, false},
                                                 std::tuple{5, 5, 0, false}, std::tuple{9, 9, 4, true}})
        EXPECT_EQ(vcl::testing::Grab(Form->Cells[row][col]), expected(ball, framed)) << row << "," << col;

    // The whole window painted at 200 %.
    ASSERT_EQ(vcl::testing::Grab(Form).Width, 600);
    std::set<const std::uint32_t*> buffers;
    for (const auto& cells : Form->Cells)
        for (const cage* cell : cells)
            buffers.insert(cell->Picture()->ScanLine(0));
    EXPECT_EQ(buffers.size(), 6u) << "five pictures shown and the framed cell's own";

    vcl::testing::MoveToScreenOfRatio(Form, 1);
    EXPECT_EQ(vcl::testing::Grab(Form->Cells[0][0]), atOne);
}
