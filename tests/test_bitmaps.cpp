// Bitmaps: the pixels they share with the picture list and with each other,
// what they keep to be drawn again at another pixel ratio and how much of
// it, the pictures the list draws for each size they are shown at and how
// many it keeps, where a bitmap's pixels fall on the device pixels of its
// place, and copies of a bitmap's part onto itself.
#include <vcl/ImgList.h>
#include <vcl/Platform.h>
#include <vcl/Testing.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using vcl::testing::Picture;
using vcl::testing::PictureOf;

namespace {

using vcl::platform::DevicePixel;

const TRect Square = Rect(0, 0, 30, 30);
constexpr TColor Grey = RGB(128, 128, 128);

// How many pictures Pattern has drawn.
int Drawings = 0;

// Six pictures, a grey line as wide as asked along the top and the left,
// each other device pixel telling which picture it is part of and where in
// it it lies, as a fraction of the size drawn.
std::vector<std::uint32_t> Pattern(int index, int width, int height, int line)
{
    ++Drawings;
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(PixelOf(x < line || y < line ? Grey : RGB(40 * index, 255 * x / width, 255 * y / height)));
    return pixels;
}

class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        List->AddDrawn(6, Pattern);
        Drawings = 0;
    }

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

// A board's worth of cells at one ratio, each at its place on the board:
// ten rows of ten under a header of 20 pixels.
struct Board {
    explicit Board(double ratio)
    {
        for (auto& cell : Cells)
            cell = std::make_unique<TBitmap>();
        TakeTo(ratio);
        for (auto& cell : Cells)
            cell->SetSize(30, 30);
    }
    TBitmap& operator[](int i) { return *Cells[static_cast<std::size_t>(i)]; }

    static int Left(int i) { return 30 * (i % 10); }
    static int Top(int i) { return 20 + 30 * (i / 10); }
    void TakeTo(double ratio)
    {
        for (int i = 0; i < 100; ++i)
            Cells[i]->SetPixelRatio(ratio, Left(i), Top(i));
    }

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
            board.TakeTo(3 - ratio);
            EXPECT_EQ(board.Buffers(), sequence.buffersElsewhere);
        }
    }
}

// The pictures a board shows, as (picture, width, height) in device pixels.
std::set<std::tuple<int, int, int>> Shown(Board& board, const std::function<int(int)>& picture)
{
    std::set<std::tuple<int, int, int>> shown;
    for (int i = 0; i < 100; ++i)
        shown.insert({picture(i), board[i].PixelWidth(), board[i].PixelHeight()});
    return shown;
}

// At a ratio that rounds the cells' places to two widths and two heights,
// each picture is drawn at each size it is shown at, once for all the cells
// that show it so. Taken through other ratios, the board has each picture
// drawn again for the sizes there; back, the pictures of the first ratio
// have been let go, but for the one a cell left there still shows.
TEST_F(BitmapTest, EachPictureIsDrawnOnceForEachSizeItIsShownAtAndOnlyThoseInUseAreKept)
{
    const auto picture = [](int i) { return i / 2 % 6; };
    Board board(1.75);
    for (int i = 0; i < 100; ++i)
        ShowAsCell(board[i], picture(i));
    const auto shown = Shown(board, picture);
    EXPECT_EQ(shown.size(), 24u) << "six pictures, each at four sizes";
    EXPECT_EQ(board.Buffers(), shown.size());
    EXPECT_EQ(Drawings, 24);

    // Cell 0 stays at 1.75 showing the empty tile; the others go.
    TBitmap left;
    left.SetPixelRatio(1.75, Board::Left(0), Board::Top(0));
    left.SetSize(30, 30);
    ShowAsCell(left, 0);
    static_cast<const TBitmap&>(left).ScanLine(0);
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 1.75}) {
        SCOPED_TRACE(ratio);
        Drawings = 0;
        board.TakeTo(ratio);
        const auto there = Shown(board, picture);
        const std::size_t buffers = board.Buffers();
        EXPECT_EQ(buffers, there.size());
        const bool back = ratio == 1.75;
        EXPECT_EQ(static_cast<std::size_t>(Drawings), there.size() - (back ? 1 : 0));
    }
}

// Wherever a bitmap lies, what runs along its edges lies as deep in it and
// is as wide as one pixel makes it at the ratio, though the rounding of its
// place makes it a device pixel wider or narrower; and of pixels drawn one
// by one across it, none goes missing.
TEST_F(BitmapTest, WhereverABitmapLiesItsEdgesKeepTheirDepthAndNoPixelGoesMissing)
{
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const int line = std::max(1, DevicePixel(1, ratio));
        for (int i = 0; i < 100; i += 11) {
            SCOPED_TRACE(std::to_string(ratio) + ", cell " + std::to_string(i));
            const int left = Board::Left(i), top = Board::Top(i);
            TBitmap framed;
            framed.SetPixelRatio(ratio, left, top);
            framed.SetSize(30, 30);
            Frame(framed);
            const Picture shown = PictureOf(framed);
            ASSERT_EQ(shown.Width, DevicePixel(left + 30, ratio) - DevicePixel(left, ratio));
            ASSERT_EQ(shown.Height, DevicePixel(top + 30, ratio) - DevicePixel(top, ratio));
            // The frame from (1, 1) to (29, 29), one pixel in from each edge.
            const int in = DevicePixel(1, ratio);
            const auto along = [&](int v, int size) { return v >= in && v < size - in; };
            const auto edge = [&](int v, int size) {
                return (v >= in && v < in + line) || (v >= size - in - line && v < size - in);
            };
            int wrong = 0;
            for (int y = 0; y < shown.Height; ++y)
                for (int x = 0; x < shown.Width; ++x) {
                    const bool red = along(x, shown.Width) && along(y, shown.Height)
                                     && (edge(x, shown.Width) || edge(y, shown.Height));
                    wrong += shown.At(x, y) != (red ? clRed : clWhite);
                }
            EXPECT_EQ(wrong, 0) << "of " << shown.Width * shown.Height << " device pixels";

            // Thirty columns of a pixel each, of thirty colours.
            TBitmap columns;
            columns.SetPixelRatio(ratio, left, top);
            columns.SetSize(30, 1);
            for (int x = 0; x < 30; ++x) {
                columns.Canvas()->Brush.Color = RGB(8 * x, 0, 0);
                columns.Canvas()->Pen.Color = RGB(8 * x, 0, 0);
                columns.Canvas()->Rectangle(x, 0, x + 1, 1);
            }
            const Picture row = PictureOf(columns);
            std::vector<int> seen;
            for (int x = 0; x < row.Width; ++x)
                if (seen.empty() || seen.back() != GetRValue(row.At(x, 0)) / 8)
                    seen.push_back(GetRValue(row.At(x, 0)) / 8);
            std::vector<int> all(30);
            for (int x = 0; x < 30; ++x)
                all[static_cast<std::size_t>(x)] = x;
            EXPECT_EQ(seen, all);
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
        for (const double ratio : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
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
