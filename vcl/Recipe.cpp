// Recipes of bitmaps: made a step at a time, and drawn at any ratio.
#include "Recipe.h"

namespace vcl::graphics {
namespace {

// Inherits the call operator of each lambda given, so that std::visit picks the case by the type a
// variant holds; a variant type that no case accepts does not compile.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// A copy costs its own step plus the whole source recipe, since Render draws that source again: a
// source of size 3 makes a step of size 4.
std::size_t SizeOf(const Step& step)
{
    if (const auto* copy = std::get_if<CopyStep>(&step))
        return 1 + copy->source->size;
    return 1;
}

// The recipe's base on the grid.
Rendered BaseAt(const Recipe& recipe, const DeviceGrid& grid)
{
    const int w = grid.across.DevicePixels(), h = grid.down.DevicePixels();
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // Keeps a raw pointer to the buffer before it is shared as const; it stays valid only while
    // the Rendered's pixels are held.
    const auto made = [](PixelBuffer pixels) {
        auto owned = std::make_shared<PixelBuffer>(std::move(pixels));
        PixelBuffer* writable = owned.get();
        return Rendered{std::move(owned), writable};
    };
    const Overloaded render{
        [&](const FillBase& fill) { return made(PixelBuffer(count, fill.pixel)); },
        [&](const PictureBase& picture) {
            auto pixels = picture.store->PictureAt(picture.index, grid);
            // A missing picture, or one of another pixel count, becomes white, so the buffer
            // always holds the w x h pixels that later drawing relies on.
            if (!pixels || pixels->size() != count)
                return made(PixelBuffer(count, PixelOf(clWhite)));
            // The null writable marks pixels owned elsewhere, which Render must copy before
            // drawing on them.
            return Rendered{std::move(pixels), nullptr};
        },
        [&](const PixelsBase& kept) {
            if (kept.grid == grid)
                return Rendered{kept.pixels, nullptr};
            return made(
                Stretched({*kept.pixels, kept.grid.across.DevicePixels(), kept.grid.down.DevicePixels()}, w, h));
        },
    };
    return std::visit(render, recipe.base);
}

} // namespace

std::shared_ptr<const Recipe> Based(int width, int height, Base base)
{
    return std::make_shared<const Recipe>(Recipe{width, height, std::move(base), {}, 1});
}

// Leaves the given recipe as it is, since others may share it. On a recipe of size 5, a rectangle
// gives size 6, or 2 when it covers everything: the white base and the step.
std::shared_ptr<const Recipe> WithStep(const Recipe& recipe, Step step, bool coversAll)
{
    Recipe next{recipe.width, recipe.height, recipe.base, recipe.steps, recipe.size};
    if (coversAll) {
        next.base = FillBase{PixelOf(clWhite)};
        next.steps.clear();
        next.size = 1;
    }
    // Measured before the move below, which would take the copy's source away.
    next.size += SizeOf(step);
    next.steps.push_back(std::move(step));
    return std::make_shared<const Recipe>(std::move(next));
}

Rendered Render(const Recipe& recipe, const DeviceGrid& grid)
{
    const int w = grid.across.DevicePixels(), h = grid.down.DevicePixels();
    Rendered drawn = BaseAt(recipe, grid);
    // Without steps the base goes out as it is, so a stored picture stays shared and is not
    // copied.
    if (recipe.steps.empty())
        return drawn;
    if (!drawn.writable) {
        auto copied = std::make_shared<PixelBuffer>(*drawn.pixels);
        drawn.writable = copied.get();
        drawn.pixels = std::move(copied);
    }
    const DeviceImage on{*drawn.writable, w, h};
    for (const Step& step : recipe.steps)
        std::visit(Overloaded{
                       [&](const RectangleStep& rectangle) { DrawRectangle(on, grid, rectangle); },
                       [&](const CopyStep& copy) {
                           // The source as it lies by itself at the ratio.
                           const DeviceGrid from = GridAt(copy.source->width, copy.source->height, grid.ratio);
                           // Recurses through nested copies; the local keeps the source's pixels
                           // alive while Copy reads them.
                           const Rendered source = Render(*copy.source, from);
                           Copy(on, grid.Map(copy.dest),
                                {*source.pixels, from.across.DevicePixels(), from.down.DevicePixels()},
                                from.Map(copy.sourceRect));
                       },
                   },
                   step);
    return drawn;
}

void DrawRectangle(const DeviceImage& on, const DeviceGrid& grid, const RectangleStep& step)
{
    const TRect box = grid.Map(step.rect);
    if (step.brush.Style != bsClear)
        Fill(on, box, PixelOf(step.brush.Color));
    const int width = LineWidth(grid.ratio);
    const std::uint32_t colour = PixelOf(step.pen.Color);
    // The strips go over the fill and inside the box: with width 2 and Right 20, the right one
    // covers 18 and 19. They overlap at the corners, harmlessly, being of one colour.
    Fill(on, Rect(box.Left, box.Top, box.Right, box.Top + width), colour);
    Fill(on, Rect(box.Left, box.Bottom - width, box.Right, box.Bottom), colour);
    Fill(on, Rect(box.Left, box.Top, box.Left + width, box.Bottom), colour);
    Fill(on, Rect(box.Right - width, box.Top, box.Right, box.Bottom), colour);
}

} // namespace vcl::graphics
