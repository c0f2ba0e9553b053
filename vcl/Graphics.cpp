// Bitmaps as a recipe and the pixels drawn from it, and the canvas that
// draws on them.
#include "Graphics.h"

#include "Platform.h"
#include "Recipe.h"

#include <algorithm>

namespace graphics = vcl::graphics;
using graphics::DeviceGrid;
using graphics::PixelBuffer;
using vcl::platform::DevicePixel;

namespace {

bool CoversAll(const TRect& r, int width, int height)
{
    return r.Left <= 0 && r.Top <= 0 && r.Right >= width && r.Bottom >= height;
}

bool SameRect(const TRect& a, const TRect& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

std::shared_ptr<const graphics::Recipe> White(int width, int height)
{
    return graphics::Based(width, height, graphics::FillBase{PixelOf(clWhite)});
}

} // namespace

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    if (!source || dest.Width() <= 0 || dest.Height() <= 0 || sourceRect.Width() <= 0 || sourceRect.Height() <= 0)
        return;
    FBitmap.CopyFrom(dest, source->FBitmap, sourceRect);
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    FBitmap.DrawRectangle(Rect(x1, y1, x2, y2), Pen, Brush);
    Changed();
}

void TCanvas::Changed()
{
    if (OnChange)
        OnChange();
}

TBitmap::TBitmap() : TBitmap(1.0) {}

TBitmap::TBitmap(double pixelRatio)
    : FPixelRatio(pixelRatio > 0 ? pixelRatio : 1.0), FRecipe(White(0, 0)), FCanvas(*this)
{
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight)
        return;
    FWidth = width;
    FHeight = height;
    Place();
    FRecipe = White(width, height);
    FPixels = nullptr;
    FWritable = nullptr;
}

void TBitmap::SetPixelRatio(double ratio, int left, int top)
{
    ratio = ratio > 0 ? ratio : 1.0;
    if (ratio == FPixelRatio && left == FLeft && top == FTop)
        return;
    const DeviceGrid before = Grid();
    FPixelRatio = ratio;
    FLeft = left;
    FTop = top;
    Place();
    if (Grid() == before)
        return;
    // Pixels kept alone become the base they are drawn from on any grid, on
    // their own: back on it they are themselves again.
    if (!FRecipe)
        FRecipe = graphics::Based(FWidth, FHeight, graphics::PixelsBase{FPixels, before});
    // Drawn again when next asked for.
    FPixels = nullptr;
    FWritable = nullptr;
}

std::uint32_t* TBitmap::ScanLine(int y)
{
    std::uint32_t* line = Own().data() + Offset(y);
    // What is written there cannot be drawn again.
    FRecipe = nullptr;
    return line;
}

const std::uint32_t* TBitmap::ScanLine(int y) const
{
    return Pixels().data() + Offset(y);
}

std::size_t TBitmap::RecipeSize() const
{
    return FRecipe ? FRecipe->size : 0;
}

void TBitmap::ShowPicture(std::shared_ptr<const graphics::PictureStore> store, int index, int width, int height)
{
    SetSize(width, height);
    FRecipe = graphics::Based(width, height, graphics::PictureBase{std::move(store), index});
    FPixels = nullptr;
    FWritable = nullptr;
}

void TBitmap::DrawRectangle(const TRect& rect, const TPen& pen, const TBrush& brush)
{
    const graphics::RectangleStep step{rect, pen, brush};
    const bool coversAll = brush.Style != bsClear && CoversAll(rect, FWidth, FHeight);
    // Pixels drawn already are kept up to date; others are drawn with the
    // rest when they are asked for.
    if (FPixels)
        graphics::DrawRectangle({Own(), FPixelWidth, FPixelHeight}, Grid(), step);
    // Drawn over whole, a bitmap keeping its pixels alone has a recipe again.
    if (FRecipe || coversAll)
        Record(graphics::WithStep(FRecipe ? *FRecipe : *White(FWidth, FHeight), step, coversAll));
}

void TBitmap::CopyFrom(const TRect& dest, const TBitmap& source, const TRect& sourceRect)
{
    const TRect whole = Rect(0, 0, FWidth, FHeight);
    if (FWidth == source.FWidth && FHeight == source.FHeight && SameRect(dest, whole) && SameRect(sourceRect, whole)) {
        if (&source == this)
            return;
        // The same picture: its recipe, and on the same grid its pixels.
        FRecipe = source.Taken();
        if (source.Grid() == Grid()) {
            source.Pixels();
            FPixels = source.FPixels;
        } else {
            FPixels = nullptr;
        }
        FWritable = nullptr;
        return;
    }
    const std::shared_ptr<const graphics::Recipe> taken = source.Taken();
    if (FPixels) {
        // The source's pixels as it lies by itself at this bitmap's ratio,
        // as its recipe draws the copy again. Held here, they are copied
        // before this bitmap draws on them if they are its own.
        const DeviceGrid grid = graphics::GridAt(source.FWidth, source.FHeight, FPixelRatio);
        std::shared_ptr<const PixelBuffer> from;
        if (source.Grid() == grid) {
            source.Pixels();
            from = source.FPixels;
        } else {
            from = graphics::Render(*taken, grid).pixels;
        }
        graphics::Copy({Own(), FPixelWidth, FPixelHeight}, Grid().Map(dest),
                       {*from, grid.across.DevicePixels(), grid.down.DevicePixels()}, grid.Map(sourceRect));
    }
    const bool coversAll = CoversAll(dest, FWidth, FHeight) && sourceRect.Left >= 0 && sourceRect.Top >= 0
                           && sourceRect.Right <= source.FWidth && sourceRect.Bottom <= source.FHeight;
    if (FRecipe || coversAll)
        Record(graphics::WithStep(FRecipe ? *FRecipe : *White(FWidth, FHeight),
                                  graphics::CopyStep{dest, taken, sourceRect}, coversAll));
}

void TBitmap::Record(std::shared_ptr<const graphics::Recipe> recipe)
{
    if (recipe->size <= graphics::MostRecipeSize) {
        FRecipe = std::move(recipe);
        return;
    }
    if (!FPixels) {
        graphics::Rendered drawn = graphics::Render(*recipe, Grid());
        FPixels = std::move(drawn.pixels);
        FWritable = drawn.writable;
    }
    FRecipe = nullptr;
}

std::shared_ptr<const graphics::Recipe> TBitmap::Taken() const
{
    if (FRecipe)
        return FRecipe;
    Pixels();
    return graphics::Based(FWidth, FHeight, graphics::PixelsBase{FPixels, Grid()});
}

DeviceGrid TBitmap::Grid() const
{
    return graphics::GridAt(FWidth, FHeight, FPixelRatio, FLeft, FTop);
}

void TBitmap::Place()
{
    FPixelWidth = DevicePixel(FLeft + FWidth, FPixelRatio) - DevicePixel(FLeft, FPixelRatio);
    FPixelHeight = DevicePixel(FTop + FHeight, FPixelRatio) - DevicePixel(FTop, FPixelRatio);
}

const PixelBuffer& TBitmap::Pixels() const
{
    // Without a recipe there are always pixels.
    if (!FPixels) {
        graphics::Rendered drawn = graphics::Render(*FRecipe, Grid());
        FPixels = std::move(drawn.pixels);
        FWritable = drawn.writable;
    }
    return *FPixels;
}

PixelBuffer& TBitmap::Own()
{
    Pixels();
    if (!FWritable || FPixels.use_count() > 1) {
        auto own = std::make_shared<PixelBuffer>(*FPixels);
        FWritable = own.get();
        FPixels = std::move(own);
    }
    return *FWritable;
}
