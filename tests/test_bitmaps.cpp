// Bitmaps: the pixels they share with the picture list and with each other,
// what they keep to be drawn again at another pixel ratio and how much of
// it, and copies of a bitmap's part onto itself.
#include <vcl/ImgList.h>
#include <vcl/Testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using vcl::testing::Picture;
using vcl::testing::PictureOf;

namespace {

const TRect Square = Rect(0, 0, 30, 30);

class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override { List->AddGrid(u"PICTURES"); }

    // As a board cell draws itself: the list's picture copied on whole,
    // then the selection frame.
    void ShowAsCell(TBitmap& cell, int picture, bool framed = false)
    {
        TBitmap taken;
        ASSERT_TRUE(List->GetBitmap(picture, &taken));
        cell.Canvas()->CopyRect(Square, taken.Canvas(), Square);
        if (framed)
            Frame(cell);
    }

    static void Frame(TBitmap& cell)
    {
        cell.Canvas()->Pen.Color = clRed;
        cell.Canvas()->Brush.Style = bsClear;
        cell.Canvas()->Rectangle(1, 1, 29, 29);
    }

    std::unique_ptr<TImageList> List = std::make_unique<TImageList>(nullptr, 30, 30);
};

// A board's worth of cells at one ratio.
struct Board {
    explicit Board(double ratio)
    {
        for (auto& cell : Cells) {
            cell = std::make_unique<TBitmap>(ratio);
            cell->SetSize(30, 30);
        }
    }
    TBitmap& operator[](int i) { return *Cells[static_cast<std::size_t>(i)]; }

    // How many separate buffers of pixels the cells show between them.
    std::size_t Buffers() const
    {
        std::set<const std::uint32_t*> buffers;
        for (const auto& cell : Cells)
            buffers.insert(static_cast<const TBitmap&>(*cell).ScanLine(0));
        return buffers.size();
    }

    std::unique_ptr<TBitmap> Cells[100];
};

struct Sequence {
    const char* what;
    std::function<void(Board&)> draw;
    // Pixel buffers the board holds after it, the size of what the first
    // cell keeps to be drawn again, and the buffers once the board is taken
    // to another ratio.
    std::size_t buffers, firstRecipe, buffersElsewhere;
};

TEST_F(BitmapTest, CellsShareTheListsPixelsAndKeepLittleWhateverIsDrawnOnThem)
{
    const auto showSix = [this](Board& board) {
        for (int i = 0; i < 100; ++i)
            ShowAsCell(board[i], i % 6);
    };
    const Sequence sequences[] = {
        {"a hundred cells showing six pictures", showSix, 6, 1, 6},
        {"one of them framed",
         [&](Board& b) {
             showSix(b);
             ShowAsCell(b[0], 0, true);
         },
         7, 2, 7},
        {"its frame taken off again",
         [&](Board& b) {
             showSix(b);
             ShowAsCell(b[0], 0, true);
             ShowAsCell(b[0], 0);
         },
         6, 1, 6},
        {"a framed cell copied whole onto another",
         [&](Board& b) {
             showSix(b);
             ShowAsCell(b[0], 0, true);
             b[1].Canvas()->CopyRect(Square, b[0].Canvas(), Square);
         },
         // At another ratio each of the two is drawn again for itself.
         7, 2, 8},
        {"the frame drawn alone ten thousand times",
         [&](Board& b) {
             showSix(b);
             for (int i = 0; i < 10000; ++i)
                 Frame(b[0]);
         },
         7, 0, 7},
        {"a half of a cell copied onto its other half a hundred times",
         [&](Board& b) {
             showSix(b);
             for (int i = 0; i < 100; ++i)
                 b[0].Canvas()->CopyRect(Rect(15, 0, 30, 30), b[0].Canvas(), Rect(0, 0, 15, 30));
         },
         7, 0, 7},
        {"a cell's pixels written one by one",
         [&](Board& b) {
             showSix(b);
             b[0].ScanLine(0)[0] = PixelOf(clRed);
         },
         7, 0, 7},
    };
    for (const double ratio : {1.0, 2.0}) {
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(std::string(sequence.what) + " at " + std::to_string(ratio));
            Board board(ratio);
            sequence.draw(board);
            EXPECT_EQ(board.Buffers(), sequence.buffers);
            EXPECT_EQ(board[0].RecipeSize(), sequence.firstRecipe);
            for (int i = 1; i < 100; ++i)
                ASSERT_LE(board[i].RecipeSize(), 2u) << "cell " << i;
            // Taken to another ratio, the cells showing a picture share the
            // list's pixels at that one.
            for (int i = 0; i < 100; ++i)
                board[i].SetPixelRatio(3 - ratio);
            EXPECT_EQ(board.Buffers(), sequence.buffersElsewhere);
        }
    }
}

// Drawings that a bitmap must look the same after at any ratio: drawn at 1
// and taken to another ratio, or drawn at that ratio from the start.
struct Drawing {
    const char* what;
    std::function<void(TBitmap&, const TImageList&)> draw;
};

TEST_F(BitmapTest, ABitmapTakenToAnotherRatioLooksAsIfDrawnAtItFromTheStart)
{
    const auto cell = [this](TBitmap& on, const TImageList&) { ShowAsCell(on, 4, true); };
    const Drawing drawings[] = {
        {"a picture of the list, framed", cell},
        {"part of another bitmap copied on",
         [this](TBitmap& on, const TImageList&) {
             ShowAsCell(on, 1);
             TBitmap other;
             other.SetSize(30, 30);
             ShowAsCell(other, 3, true);
             on.Canvas()->CopyRect(Rect(5, 5, 20, 25), other.Canvas(), Rect(10, 0, 25, 20));
         }},
        {"part stretched from a bitmap of another ratio",
         [this](TBitmap& on, const TImageList&) {
             ShowAsCell(on, 2);
             TBitmap other(3);
             other.SetSize(30, 30);
             ShowAsCell(other, 5);
             on.Canvas()->CopyRect(Rect(0, 0, 10, 30), other.Canvas(), Rect(0, 0, 20, 30));
         }},
        {"part of itself copied on, overlapping",
         [this](TBitmap& on, const TImageList&) {
             ShowAsCell(on, 2, true);
             on.Canvas()->CopyRect(Rect(4, 6, 30, 30), on.Canvas(), Rect(0, 0, 26, 24));
         }},
        {"filled, then framed",
         [](TBitmap& on, const TImageList&) {
             on.Canvas()->Brush.Color = clNavy;
             on.Canvas()->Rectangle(0, 0, 30, 30);
             Frame(on);
         }},
    };
    for (const Drawing& drawing : drawings) {
        TBitmap atOne;
        atOne.SetSize(30, 30);
        drawing.draw(atOne, *List);
        const Picture first = PictureOf(atOne);
        for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(std::string(drawing.what) + " at " + std::to_string(ratio));
            TBitmap fresh(ratio);
            fresh.SetSize(30, 30);
            drawing.draw(fresh, *List);
            atOne.SetPixelRatio(ratio);
            EXPECT_EQ(PictureOf(atOne), PictureOf(fresh));
        }
        atOne.SetPixelRatio(1);
        EXPECT_EQ(PictureOf(atOne), first) << drawing.what << ", back at 1";
    }
}

// Copies of a bitmap's part onto itself, shifted one pixel each way: the
// part is taken as it was before the copy, however the two overlap.
TEST_F(BitmapTest, APartCopiedOntoItselfIsTakenAsItWasInEveryDirection)
{
    const struct {
        const char* what;
        int dx, dy;
    } shifts[] = {{"right", 1, 0},      {"left", -1, 0},     {"down", 0, 1},       {"up", 0, -1},
                  {"down-right", 1, 1}, {"up-left", -1, -1}, {"down-left", -1, 1}, {"up-right", 1, -1}};
    // Pixels of their own, written one by one, and a picture of the list at
    // 200 %, drawn from what the bitmap keeps.
    const std::function<void(TBitmap&)> fillings[] = {
        [](TBitmap& on) {
            on.SetSize(6, 5);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 6; ++x)
                    on.ScanLine(y)[x] = PixelOf(RGB(40 * x, 50 * y, 7));
        },
        [this](TBitmap& on) {
            on.SetPixelRatio(2);
            on.SetSize(30, 30);
            ShowAsCell(on, 3);
        },
    };
    for (const auto& fill : fillings) {
        for (const auto& shift : shifts) {
            SCOPED_TRACE(shift.what);
            TBitmap bitmap;
            fill(bitmap);
            const int w = bitmap.Width(), h = bitmap.Height();
            const TRect from = Rect(1, 1, w - 1, h - 1);
            const TRect to = Rect(1 + shift.dx, 1 + shift.dy, w - 1 + shift.dx, h - 1 + shift.dy);
            const Picture before = PictureOf(bitmap);
            bitmap.Canvas()->CopyRect(to, bitmap.Canvas(), from);
            const Picture after = PictureOf(bitmap);
            const int r = static_cast<int>(bitmap.PixelRatio());
            int wrong = 0;
            for (int y = 0; y < after.Height; ++y)
                for (int x = 0; x < after.Width; ++x) {
                    const int lx = x / r, ly = y / r;
                    const bool copied = lx >= to.Left && lx < to.Right && ly >= to.Top && ly < to.Bottom;
                    const TColor want = copied ? before.At(x - shift.dx * r, y - shift.dy * r) : before.At(x, y);
                    wrong += after.At(x, y) != want;
                }
            EXPECT_EQ(wrong, 0) << "of " << after.Width * after.Height << " device pixels";
        }
    }
}

TEST_F(BitmapTest, PixelsWrittenOneByOneAreStretchedToAnotherRatioAndAreThemselvesBackAtTheirs)
{
    // A bitmap of two pixels, red and navy, written at 1 and taken through
    // the ratios of a row; what it shows then, r and n for each device pixel.
    // One case a line, as they read best; a formatter would set them in columns.
    // clang-format off
    const struct {
        std::vector<double> through;
        std::vector<std::string> shown;
    } cases[] = {
        {{2}, {"rrnn", "rrnn"}},
        {{1.5}, {"rrn", "rrn"}},
        {{2, 1}, {"rn"}},
        {{1.5, 1}, {"rn"}},
        {{1.75, 1}, {"rn"}},
        {{1.5, 3, 1.25, 1}, {"rn"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::string route = "1";
        for (const double ratio : c.through)
            route += " to " + std::to_string(ratio);
        SCOPED_TRACE(route);
        TBitmap bitmap;
        bitmap.SetSize(2, 1);
        bitmap.ScanLine(0)[0] = PixelOf(clRed);
        bitmap.ScanLine(0)[1] = PixelOf(clNavy);
        for (const double ratio : c.through)
            bitmap.SetPixelRatio(ratio);
        const Picture shown = PictureOf(bitmap);
        std::vector<std::string> rows(static_cast<std::size_t>(shown.Height));
        for (int y = 0; y < shown.Height; ++y)
            for (int x = 0; x < shown.Width; ++x) {
                const TColor c = shown.At(x, y);
                rows[static_cast<std::size_t>(y)] += c == clRed ? 'r' : c == clNavy ? 'n' : '?';
            }
        EXPECT_EQ(rows, c.shown);
    }
}

} // namespace
