// Windows and their painting: shown and hidden, marked areas repainted at
// the next repaint and not before, pictures put down on the device pixels of
// the window's ratio, and a change of ratio told first and repainted whole.
#include "Probe.h"

namespace seam {
namespace {

using Kind = Reported::Kind;
using platform::Current;
using platform::DevicePixel;

bool AnyPaint(const Probe& probe)
{
    return !probe.Painted().empty();
}

TEST_F(SeamTest, AWindowIsHiddenUntilShownAndIsPaintedWholeEachTimeItIs)
{
    const Area whole{0, 0, Width, Height};
    EXPECT_FALSE(Window->Visible());
    EXPECT_EQ(Window->ClientWidth(), Width);
    EXPECT_EQ(Window->ClientHeight(), Height);
    for (const Area& marked : {whole, Area{0, 0, 10, 10}}) {
        SCOPED_TRACE(marked.right);
        // What is marked while hidden is not painted while hidden...
        Window->Invalidate(marked);
        Current().HandleWaitingMessages();
        EXPECT_FALSE(AnyPaint(Listener)) << "a hidden window was painted";
        // ...and whatever was marked, showing paints the whole window.
        Window->Show();
        EXPECT_TRUE(Window->Visible());
        Current().HandleWaitingMessages();
        EXPECT_TRUE(Cover(Listener.Painted(), whole)) << "the window was not painted whole when shown";
        Window->Hide();
        EXPECT_FALSE(Window->Visible());
        Current().HandleWaitingMessages();
        Listener.Log.clear();
    }
}

TEST_F(SeamTest, AMarkedAreaIsPaintedAtTheNextRepaintOnItsBackground)
{
    Show();
    const Area marked{20, 10, 60, 50}, drawn{30, 20, 40, 30};
    const std::uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
    // A block of one colour over an area, in the window's device pixels.
    const auto block = [&](const Area& area, std::uint32_t colour) {
        return [this, area, colour](platform::Painter& painter, const Area&) {
            const double ratio = Window->PixelRatio();
            const int w = DevicePixel(area.right, ratio) - DevicePixel(area.left, ratio);
            const int h = DevicePixel(area.bottom, ratio) - DevicePixel(area.top, ratio);
            const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), colour);
            painter.PaintPixels(area.left, area.top, w, h, pixels.data());
        };
    };
    // The whole area blue first, then only a part of it red: the rest must
    // be the background again, not what was there.
    Listener.Draw = block(marked, blue);
    Window->Invalidate(marked);
    Current().HandleWaitingMessages();
    Listener.Log.clear();
    Listener.Draw = block(drawn, red);
    Window->Invalidate(marked);
    EXPECT_FALSE(AnyPaint(Listener)) << "marking an area painted it at once";
    Current().HandleWaitingMessages();
    EXPECT_TRUE(Cover(Listener.Painted(), marked)) << "the marked area was not painted";
    const platform::Pixels shown = Shot(*Window, marked);
    ASSERT_EQ(shown.width, DevicePixel(marked.right - marked.left, Window->PixelRatio()));
    const std::uint32_t background = 0xFF000000u | (Background & 0xFF) << 16 | (Background & 0xFF00) | Background >> 16;
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const bool inBlock = drawn.Contains(marked.left + x, marked.top + y);
            wrong += (shown.argb[static_cast<std::size_t>(y * shown.width + x)] | 0xFF000000u)
                     != (inBlock ? red : background);
        }
    EXPECT_EQ(wrong, 0) << "of " << shown.width * shown.height << " device pixels";
}

// A picture of the layer's pixels [7, 20) x [5, 12) at a ratio: each device
// pixel tells where it lies in it.
struct Pattern {
    Area area{7, 5, 20, 12};
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;

    explicit Pattern(double ratio)
        : width(DevicePixel(area.right, ratio) - DevicePixel(area.left, ratio)),
          height(DevicePixel(area.bottom, ratio) - DevicePixel(area.top, ratio))
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x) << 8 | static_cast<std::uint32_t>(y) << 16
                                 | 0x80u);
    }
};

// The window taken through ratios of device pixels per pixel.
class RatioTest : public SeamTest {};

TEST_F(RatioTest, PicturesLieOnTheDevicePixelsOfTheWindowsRatioWhichIsToldBeforeItsWholeRepaint)
{
    Listener.Draw = [&](platform::Painter& painter, const Area&) {
        const Pattern pattern(Window->PixelRatio());
        painter.PaintPixels(pattern.area.left, pattern.area.top, pattern.width, pattern.height, pattern.pixels.data());
    };
    Show();
    ASSERT_EQ(Window->PixelRatio(), 1.0) << "the tests' windows start at one device pixel per pixel";
    // Whole ratios and fractions of them, where a picture's place and size in
    // device pixels are rounded; each from the one before, ending where it
    // began.
    for (const double ratio : {1.0, 1.25, 2.0, 1.75, 1.5, 2.5, 3.0, 1.0}) {
        SCOPED_TRACE(ratio);
        if (ratio != Window->PixelRatio()) {
            Listener.Log.clear();
            platform::testing::MoveToScreenOfRatio(*Window, ratio);
            Current().HandleWaitingMessages();
            ASSERT_EQ(Window->PixelRatio(), ratio);
            // Told once, before anything is painted at the new ratio, and
            // repainted whole though the listener asked for nothing.
            const auto told = std::find_if(Listener.Log.begin(), Listener.Log.end(),
                                           [](const Reported& r) { return r.kind == Kind::Ratio; });
            ASSERT_NE(told, Listener.Log.end()) << "the listener was not told of the new ratio";
            EXPECT_EQ(std::count_if(Listener.Log.begin(), Listener.Log.end(),
                                    [](const Reported& r) { return r.kind == Kind::Ratio; }),
                      1);
            for (auto at = Listener.Log.begin(); at != told; ++at)
                EXPECT_NE(at->ratio, ratio) << "painted at the new ratio before it was told";
            EXPECT_TRUE(
                Cover(Listener.Painted(static_cast<std::size_t>(told - Listener.Log.begin())), {0, 0, Width, Height}))
                << "not repainted whole at the new ratio";
        }
        // The whole window's device pixels, and the picture on them one to one.
        const platform::Pixels shown = Shot(*Window, {0, 0, Width, Height});
        ASSERT_EQ(shown.width, DevicePixel(Width, ratio));
        ASSERT_EQ(shown.height, DevicePixel(Height, ratio));
        const Pattern pattern(ratio);
        const int left = DevicePixel(pattern.area.left, ratio), top = DevicePixel(pattern.area.top, ratio);
        int wrong = 0;
        for (int y = 0; y < pattern.height; ++y)
            for (int x = 0; x < pattern.width; ++x)
                wrong += shown.argb[static_cast<std::size_t>((top + y) * shown.width + left + x)]
                         != pattern.pixels[static_cast<std::size_t>(y * pattern.width + x)];
        EXPECT_EQ(wrong, 0) << "of the picture's " << pattern.width * pattern.height << " device pixels";
        // Just around it, the background.
        EXPECT_NE(shown.argb[static_cast<std::size_t>(top * shown.width + left - 1)], pattern.pixels[0]);
        EXPECT_NE(shown.argb[static_cast<std::size_t>((top - 1) * shown.width + left)], pattern.pixels[0]);
    }
}

} // namespace
} // namespace seam
