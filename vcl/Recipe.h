// What a bitmap keeps so that it can be drawn again at another pixel ratio:
// one base and the few drawings made on it since, immutable and shared, so
// that a bitmap copied onto another hands it on without copying anything.
#pragma once

#include "DevicePixels.h"

#include <memory>
#include <variant>
#include <vector>

namespace vcl::graphics {

// Pictures to be had at any ratio, the same pixels for every bitmap that
// shows one of them at the same ratio.
class PictureStore {
public:
    virtual ~PictureStore() = default;
    // Picture index at ratio, DevicePixel(width, ratio) by
    // DevicePixel(height, ratio) device pixels; null when there is none.
    virtual std::shared_ptr<const PixelBuffer> PictureAt(int index, double ratio) const = 0;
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
// Pixels drawn at one ratio, stretched pixel by pixel at any other.
struct PixelsBase {
    std::shared_ptr<const PixelBuffer> pixels;
    double ratio;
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

// Pixels at a ratio: shared where they are a base's own, or made here,
// and then writable.
struct Rendered {
    std::shared_ptr<const PixelBuffer> pixels;
    PixelBuffer* writable = nullptr;
};

// The recipe drawn at ratio device pixels per pixel.
Rendered Render(const Recipe& recipe, double ratio);

// Outline with the pen and fill with the brush (none with bsClear); the
// pen is the nearest whole number of device pixels wide, along the inside.
void DrawRectangle(const DeviceImage& on, double ratio, const RectangleStep& step);

} // namespace vcl::graphics
