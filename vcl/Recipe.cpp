// Recipes of bitmaps: made a step at a time, and drawn at any ratio.
#include "Recipe.h"

#include "Platform.h"

#include <algorithm>
#include <cmath>

namespace vcl::graphics {
namespace {

using platform::DevicePixel;

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

std::size_t SizeOf(const Step& step)
{
    if (const auto* copy = std::get_if<CopyStep>(&step))
        return 1 + copy->source->size;
    return 1;
}

// The recipe's base at the ratio.
Rendered BaseAt(const Recipe& recipe, double ratio)
{
    const int w = DevicePixel(recipe.width, ratio), h = DevicePixel(recipe.height, ratio);
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    const auto made = [](PixelBuffer pixels) {
        auto owned = std::make_shared<PixelBuffer>(std::move(pixels));
        PixelBuffer* writable = owned.get();
        return Rendered{std::move(owned), writable};
    };
    const Overloaded render{
        [&](const FillBase& fill) { return made(PixelBuffer(count, fill.pixel)); },
        [&](const PictureBase& picture) {
            auto pixels = picture.store->PictureAt(picture.index, ratio);
            if (!pixels || pixels->size() != count)
                return made(PixelBuffer(count, PixelOf(clWhite)));
            return Rendered{std::move(pixels), nullptr};
        },
        [&](const PixelsBase& kept) {
            if (kept.ratio == ratio)
                return Rendered{kept.pixels, nullptr};
            return made(
                Stretched({*kept.pixels, DevicePixel(recipe.width, kept.ratio), DevicePixel(recipe.height, kept.ratio)},
                          w, h));
        },
    };
    return std::visit(render, recipe.base);
}

} // namespace

std::shared_ptr<const Recipe> Based(int width, int height, Base base)
{
    return std::make_shared<const Recipe>(Recipe{width, height, std::move(base), {}, 1});
}

std::shared_ptr<const Recipe> WithStep(const Recipe& recipe, Step step, bool coversAll)
{
    Recipe next{recipe.width, recipe.height, recipe.base, recipe.steps, recipe.size};
    if (coversAll) {
        next.base = FillBase{PixelOf(clWhite)};
        next.steps.clear();
        next.size = 1;
    }
    next.size += SizeOf(step);
    next.steps.push_back(std::move(step));
    return std::make_shared<const Recipe>(std::move(next));
}

Rendered Render(const Recipe& recipe, double ratio)
{
    const int w = DevicePixel(recipe.width, ratio), h = DevicePixel(recipe.height, ratio);
    Rendered drawn = BaseAt(recipe, ratio);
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
                       [&](const RectangleStep& rectangle) { DrawRectangle(on, ratio, rectangle); },
                       [&](const CopyStep& copy) {
                           const Rendered source = Render(*copy.source, ratio);
                           Copy(on, DeviceRect(copy.dest, ratio),
                                {*source.pixels, DevicePixel(copy.source->width, ratio),
                                 DevicePixel(copy.source->height, ratio)},
                                DeviceRect(copy.sourceRect, ratio));
                       },
                   },
                   step);
    return drawn;
}

void DrawRectangle(const DeviceImage& on, double ratio, const RectangleStep& step)
{
    const TRect box = DeviceRect(step.rect, ratio);
    if (step.brush.Style != bsClear)
        Fill(on, box, PixelOf(step.brush.Color));
    const int width = std::max(1, static_cast<int>(std::lround(ratio)));
    const std::uint32_t colour = PixelOf(step.pen.Color);
    Fill(on, Rect(box.Left, box.Top, box.Right, box.Top + width), colour);
    Fill(on, Rect(box.Left, box.Bottom - width, box.Right, box.Bottom), colour);
    Fill(on, Rect(box.Left, box.Top, box.Left + width, box.Bottom), colour);
    Fill(on, Rect(box.Right - width, box.Top, box.Right, box.Bottom), colour);
}

} // namespace vcl::graphics
