// The six board pictures, as the program draws them at one device pixel per
// pixel and at each ratio it shows them at, and the two icons it carries.
#include "BoardFacts.h"
#include "GameFixture.h"
#include "resources/Pictures.h"

#include <vcl/Platform.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <tuple>

using vcl::platform::DevicePixel;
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
    if (!vcl::testing::KeepsIcons())
        GTEST_SKIP() << vcl::testing::NoIcons;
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

// The pictures drawn at one device pixel per pixel are, to the last bit, the
// ones the game has shown since its first version: FNV-1a of their colours,
// picture after picture and row after row, each colour's four bytes lowest
// first. Wherever the program runs, it draws them alike.
TEST_F(PicturesTest, AtOneDevicePixelPerPixelThePicturesAreTheOnesTheGameHasAlwaysShown)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (int index = 0; index < 6; ++index) {
        const Picture picture = PictureNumber(index);
        ASSERT_EQ(picture.Width, 30);
        ASSERT_EQ(picture.Height, 30);
        for (const TColor colour : picture.Pixels)
            for (int byte = 0; byte < 4; ++byte)
                hash = (hash ^ (colour >> (8 * byte) & 0xFF)) * 0x100000001b3u;
    }
    EXPECT_EQ(hash, 0x50213ae2c0bb0e21u);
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
    TBitmap atTwo(2);
    ASSERT_TRUE(Form->ImageList1->GetBitmap(Ball, &atTwo));
    const Picture drawn = PictureOf(atTwo);
    const Picture shown = PictureOf(cell);
    ASSERT_EQ(shown.Width, 60);
    ASSERT_EQ(shown.Height, 60);
    ASSERT_EQ(drawn.Width, 60);
    const auto onFrame = [](int x, int y) {
        const auto edge = [](int v) { return (v >= 2 && v < 4) || (v >= 56 && v < 58); };
        const auto inside = [](int v) { return v >= 2 && v < 58; };
        return inside(x) && inside(y) && (edge(x) || edge(y));
    };
    int differing = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (shown.At(x, y) != (onFrame(x, y) ? clRed : drawn.At(x, y)))
                ++differing;
    EXPECT_EQ(differing, 0);

    cell.SetPixelRatio(1);
    EXPECT_EQ(PictureOf(cell), first);
}

namespace {

constexpr TColor TileColour = ColourOf(facts::Tile);
constexpr TColor GridColour = ColourOf(facts::GridLine);
constexpr TColor FrameColour = ColourOf(facts::Frame);
constexpr int Side = facts::CellSide, Header = facts::Header;

// Part of a picture, its pixels alone.
Picture Part(const Picture& whole, int left, int top, int width, int height)
{
    Picture part{width, height, {}, {}};
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            part.Pixels.push_back(whole.At(x, y));
            part.Alpha.push_back(whole.AlphaAt(x, y));
        }
    return part;
}

// The runs of grid colour met along a line of device pixels, their lengths.
std::vector<int> GridRuns(const Picture& window, int x, int y, int dx, int dy)
{
    std::vector<int> runs;
    bool inRun = false;
    for (; x < window.Width && y < window.Height; x += dx, y += dy) {
        const bool grid = window.At(x, y) == GridColour;
        if (grid && !inRun)
            runs.push_back(0);
        if (grid)
            ++runs.back();
        inRun = grid;
    }
    return runs;
}

} // namespace

// The window taken to screens of each ratio and back: each cell shows its
// picture drawn at the device size its place has at that ratio, with the
// frame one pixel in from its edges and one pixel wide there. So an empty
// cell's device pixels are the tile's colour or the grid's and nothing
// between, the grid's lines are of one width over the whole board, and no
// ball repeats a column of its middle, as a picture stretched from another
// ratio's would.
// The cells showing one picture at one size share its pixels.
TEST_F(PicturesTest, AWindowMovedToAScreenOfAnotherRatioShowsThePicturesDrawnForIt)
{
    SetBoard(R"(
        1 2 . . . . . . . 5
        . 3 . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . . .
        . . . . . . . . 3 .
        . . . . . . . . 4 4
    )");
    Form->Cells[9][9]->SetSelected(true);
    Form->Show();
    const Picture atOne = vcl::testing::Grab(Form);

    for (const double ratio : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 1.0}) {
        SCOPED_TRACE(ratio);
        vcl::testing::MoveToScreenOfRatio(Form, ratio);
        const Picture window = vcl::testing::Grab(Form);
        ASSERT_EQ(window.Width, DevicePixel(10 * Side, ratio));
        ASSERT_EQ(window.Height, DevicePixel(Header + 10 * Side, ratio));
        const int line = std::max(1, DevicePixel(1, ratio));
        std::set<std::tuple<int, int, int>> pictures;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
                const cage* cell = Form->Cells[row][col];
                const int left = DevicePixel(col * Side, ratio), top = DevicePixel(Header + row * Side, ratio);
                const int width = DevicePixel((col + 1) * Side, ratio) - left;
                const int height = DevicePixel(Header + (row + 1) * Side, ratio) - top;
                const Picture shown = Part(window, left, top, width, height);
                const drawing::Image drawn =
                    drawing::DrawPicture(static_cast<drawing::Picture>(cell->GetBall()), width, height, line);
                const int in = DevicePixel(1, ratio);
                const auto edge = [&](int v, int size) {
                    return (v >= in && v < in + line) || (v >= size - in - line && v < size - in);
                };
                const auto inside = [&](int v, int size) { return v >= in && v < size - in; };
                int differing = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const bool framed = cell->GetSelected() && inside(x, width) && inside(y, height)
                                            && (edge(x, width) || edge(y, height));
                        differing += shown.At(x, y) != (framed ? FrameColour : ColorOf(drawn.At(x, y)));
                    }
                EXPECT_EQ(differing, 0) << "of " << width * height << " device pixels";
                if (cell->GetBall() == 0) {
                    EXPECT_TRUE(std::all_of(shown.Pixels.begin(), shown.Pixels.end(),
                                            [](TColor c) { return c == TileColour || c == GridColour; }));
                } else {
                    // The middle half of the cell, all of it across the ball.
                    int repeated = 0;
                    for (int x = width / 4 + 1; x < width - width / 4; ++x) {
                        bool same = true;
                        for (int y = 0; y < height && same; ++y)
                            same = shown.At(x, y) == shown.At(x - 1, y);
                        repeated += same;
                    }
                    EXPECT_EQ(repeated, 0) << "columns of the ball repeated";
                }
                if (!cell->GetSelected())
                    pictures.insert({cell->GetBall(), width, height});
            }
        // Across an empty row and down an empty column, in the middle of
        // their cells: one grid line for each cell, all as wide.
        const int middleOfRow5 = DevicePixel(Header + 5 * Side + Side / 2, ratio);
        const int middleOfColumn5 = DevicePixel(5 * Side + Side / 2, ratio);
        EXPECT_EQ(GridRuns(window, 0, middleOfRow5, 1, 0), std::vector<int>(10, line));
        EXPECT_EQ(GridRuns(window, middleOfColumn5, DevicePixel(Header, ratio), 0, 1), std::vector<int>(10, line));

        std::set<const std::uint32_t*> buffers;
        for (const auto& cells : Form->Cells)
            for (const cage* cell : cells)
                buffers.insert(cell->Picture()->ScanLine(0));
        EXPECT_EQ(buffers.size(), pictures.size() + 1)
            << "a buffer for each picture at each size, and the framed cell's";
    }
    EXPECT_EQ(vcl::testing::Grab(Form), atOne);
}
