// What a bitmap keeps so that it can be drawn again at another pixel ratio:
// one base and the few drawings made on it since, immutable and shared, so
// that a bitmap copied onto another hands it on without copying anything.
#pragma once

#include "DevicePixels.h"

#include <memory>
#include <variant>
#include <vector>

namespace vcl::graphics {

// Pictures to be had at any ratio and size, the same pixels for every
// bitmap that shows one of them at the same ratio and size.
class PictureStore {
public:
    virtual ~PictureStore() = default;
    // Picture index as it lies on the grid's device pixels; null when there
    // is none.
    virtual std::shared_ptr<const PixelBuffer> PictureAt(int index, const DeviceGrid& grid) const = 0;
};

struct Recipe;

// A whole bitmap of one colour.
struct FillBase {
    std::uint32_t pixel;
};
// A picture of a store.
struct PictureBase {
    std::shared_ptr<const PictureStore> store;
    int index;
};
// Pixels drawn on one grid, stretched pixel by pixel onto any other.
struct PixelsBase {
    std::shared_ptr<const PixelBuffer> pixels;
    DeviceGrid grid;
};
using Base = std::variant<FillBase, PictureBase, PixelsBase>;

struct RectangleStep {
    TRect rect;
    TPen pen;
    TBrush brush;
};
// Part of another recipe's picture, as it was when copied.
struct CopyStep {
    TRect dest;
    std::shared_ptr<const Recipe> source;
    TRect sourceRect;
};
using Step = std::variant<RectangleStep, CopyStep>;

struct Recipe {
    // In pixels.
    int width = 0, height = 0;
    Base base;
    std::vector<Step> steps;
    // What drawing it takes: the base and each step, the recipes that the
    // copies take from counted in whole.
    std::size_t size = 1;
};

// Past this size a bitmap keeps its pixels alone: drawing it again would
// cost more than its pixels are worth.
constexpr std::size_t MostRecipeSize = 16;

std::shared_ptr<const Recipe> Based(int width, int height, Base base);
// The recipe with one more step; a step that covers the whole picture
// starts it over from a white base.
std::shared_ptr<const Recipe> WithStep(const Recipe& recipe, Step step, bool coversAll);

// Pixels on a grid: shared where they are a base's own, or made here, and
// then writable.
struct Rendered {
    std::shared_ptr<const PixelBuffer> pixels;
    PixelBuffer* writable = nullptr;
};

// The recipe drawn on the grid's device pixels.
Rendered Render(const Recipe& recipe, const DeviceGrid& grid);

// Outline with the pen and fill with the brush (none with bsClear); the
// pen is LineWidth device pixels wide, along the inside.
void DrawRectangle(const DeviceImage& on, const DeviceGrid& grid, const RectangleStep& step);

} // namespace vcl::graphics
