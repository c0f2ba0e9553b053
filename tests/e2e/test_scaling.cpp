// The game on screens of more than one device pixel per pixel, as Qt's scale
// factor makes them: at each ratio the window keeps its 300 x 320 pixels,
// fixed, and each cell shows its picture drawn at the device size of its
// place there, unscaled; at 200 % the selection frame lies on whole device
// pixels at its scaled place and a click hits the cell under it.
#include "Board.h"
#include "Boxes.h"
#include "DrawnPictures.h"
#include "Programs.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace std::chrono_literals;

namespace e2e {
namespace {

// The desktop's common scalings, whole and fractional.
const Scale Scales[] = {{"1", 1.0}, {"1.25", 1.25}, {"1.5", 1.5}, {"1.75", 1.75}, {"2", 2.0}, {"2.5", 2.5}, {"3", 3.0}};
constexpr Rgb TileColour{168, 206, 141}, GridColour{128, 128, 128};

class ScalingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (UnderWine())
            GTEST_SKIP() << "the scale factor is the Qt backend's";
    }

    // Starts the game at the ratio; its window, with the first deal shown.
    std::optional<Window> Start(const Scale& scale)
    {
        Pid = X.Launch(ProgramCommand("kubro"), {std::string("QT_SCALE_FACTOR=") + scale.factor});
        const auto window = X.FindWindow("Кубро", 20s);
        if (window) {
            // A click before the window has found its place may land elsewhere.
            X.WaitFor([&] { return FramedInTheMiddle(X, *window); }, 10s);
            X.WaitFor([&] { return CountBalls(ReadBoard(X.Capture(*window), scale.ratio)) == 3; }, 10s);
        }
        return window;
    }

    void Close(Window window)
    {
        X.RequestClose(window);
        const auto code = X.WaitExit(Pid, 10s);
        ASSERT_TRUE(code) << "the game did not end after the close request";
        EXPECT_EQ(*code, 0);
    }

    // Big enough for the window at 300 %.
    XSession X{1400, 1100};
    pid_t Pid = -1;
};

TEST_F(ScalingTest, AtEachRatioTheSizeStaysFixedAndEachCellIsItsPictureDrawnForItsPlace)
{
    for (const Scale& scale : Scales) {
        SCOPED_TRACE(scale.factor);
        const auto window = Start(scale);
        ASSERT_TRUE(window) << "no window";
        const Shot shot = X.Capture(*window);
        const BoardCells board = ReadBoard(shot, scale.ratio);
        ASSERT_EQ(CountBalls(board), 3) << BoardText(board);

        const int width = Device(300, scale.ratio), height = Device(320, scale.ratio);
        EXPECT_EQ(shot.width, width);
        EXPECT_EQ(shot.height, height);
        const auto [smallest, largest] = X.SizeLimits(*window);
        EXPECT_EQ(smallest.width, width);
        EXPECT_EQ(smallest.height, height);
        EXPECT_EQ(largest.width, width);
        EXPECT_EQ(largest.height, height);
        const auto actions = X.AllowedActions(*window);
        for (const char* never :
             {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
            EXPECT_TRUE(std::find(actions.begin(), actions.end(), never) == actions.end()) << never;

        // Each cell is its picture as drawn for its place at this ratio: an
        // empty one of the tile's colour and the grid's alone, a ball with
        // no column of its middle repeated, as one stretched from another
        // ratio's picture would have.
        const DrawnBoards drawn(scale);
        ASSERT_TRUE(drawn.Read()) << "no board drawn for " << scale.factor;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                const int ball = board[row][col];
                const Rect place = CellPlace(row, col, scale.ratio);
                const Shot shown = shot.Part(place.x, place.y, place.width, place.height);
                EXPECT_TRUE(shown.pixels == drawn.Cell(ball, row, col).pixels) << "cell " << row << "," << col;
                if (ball == 0)
                    EXPECT_TRUE(std::all_of(shown.pixels.begin(), shown.pixels.end(),
                                            [](Rgb c) { return c == TileColour || c == GridColour; }))
                        << "cell " << row << "," << col;
                else
                    EXPECT_EQ(RepeatedColumns(shown), 0) << "ball at " << row << "," << col;
            }
        if (scale.ratio == 2.0)
            if (const char* path = std::getenv("KUBRO_SCREENSHOT_200")) {
                EXPECT_TRUE(shot.SavePng(path));
            }
        Close(*window);
    }
}

TEST_F(ScalingTest, AtTwoHundredPercentAClickHitsItsCellAndTheFrameLiesOnWholeDevicePixels)
{
    const Scale scale{"2", 2.0};
    const auto window = Start(scale);
    ASSERT_TRUE(window) << "no window";
    const BoardCells board = ReadBoard(X.Capture(*window), scale.ratio);
    int row = -1, col = -1;
    for (int r = 0; r < 10 && row < 0; ++r)
        for (int c = 0; c < 10; ++c)
            if (board[r][c] != 0) {
                row = r;
                col = c;
                break;
            }
    ASSERT_GE(row, 0);
    // Near the corner of the cell, where a click scaled wrongly would land
    // in a neighbour.
    const int left = 60 * col, top = 40 + 60 * row;
    X.ClickAt(*window, left + 4, top + 4);
    const auto red = [](Rgb c) { return c == Rgb{255, 0, 0}; };
    ASSERT_TRUE(X.WaitFor([&] { return red(X.Capture(*window).At(left + 2, top + 30)); }, 5s)) << "no frame";
    const Shot shot = X.Capture(*window);
    // The frame: device rows and columns 2, 3, 56 and 57 of the 60-pixel
    // cell, and nothing red just outside them.
    for (int i = 2; i < 58; ++i)
        for (int line : {2, 3, 56, 57}) {
            EXPECT_TRUE(red(shot.At(left + line, top + i))) << "column " << line << ", row " << i;
            EXPECT_TRUE(red(shot.At(left + i, top + line))) << "row " << line << ", column " << i;
        }
    for (int i = 4; i < 56; ++i)
        for (int line : {1, 4, 55, 58}) {
            EXPECT_FALSE(red(shot.At(left + line, top + i))) << "column " << line << ", row " << i;
            EXPECT_FALSE(red(shot.At(left + i, top + line))) << "row " << line << ", column " << i;
        }
    int framedCells = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            framedCells += red(shot.At(60 * c + 2, 40 + 60 * r + 30));
    EXPECT_EQ(framedCells, 1);
    Close(*window);
}

} // namespace
} // namespace e2e
