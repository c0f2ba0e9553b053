// Text: a font's height read one way on every platform (negative, the
// characters'; positive, the line's; 0, the default), and a line of text
// drawn in its box, aligned across it, in its colour, on no background.
#include "Probe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace seam {
namespace {

using platform::Align;
using platform::Current;
using platform::FontSpec;
using platform::TextSize;

// The header's family: on every platform there is it or its stand-in. The
// page's stand-in holds the characters the header shows and no others, so
// what is measured in it is drawn in digits, which a score shows whatever
// the captions are; the other letters a page draws in another face.
const Text Family = u"Comic Sans MS";

// Family and flag stay the same in every test, so two specs differ only in their height and their
// measurements can be compared.
FontSpec Font(int height)
{
    return {Family, height, true};
}

TEST(Text, AFontsHeightIsItsCharactersWhenNegativeItsLineWhenPositiveAndTheDefaultWhenNought)
{
    const Text text = u"0123456789";
    const TextSize line16 = Current().MeasureText(text, Font(16));
    const TextSize em16 = Current().MeasureText(text, Font(-16));
    const TextSize em13 = Current().MeasureText(text, Font(-13));
    const TextSize em26 = Current().MeasureText(text, Font(-26));
    EXPECT_EQ(line16.height, 16) << "a positive height is the line's";
    EXPECT_GT(em16.height, 16) << "a line is taller than its characters";
    EXPECT_LT(line16.width, em16.width) << "characters that fit a line of 16 are smaller than 16";
    EXPECT_NEAR(em26.width, 2 * em13.width, 3) << "twice the characters' height, twice the advance";
    const TextSize nought = Current().MeasureText(text, Font(0));
    const TextSize byDefault = Current().MeasureText(text, Font(platform::DefaultFontHeight));
    EXPECT_EQ(nought.width, byDefault.width);
    EXPECT_EQ(nought.height, byDefault.height);
    EXPECT_GT(byDefault.width, 0);
    EXPECT_EQ(Current().MeasureText(u"", Font(-13)).width, 0);
}

// What of an area differs from the window's background: its bounds, and the
// pixel nearest the colour.
struct Ink {
    // Starts inside out, left far beyond right, so the first differing pixel sets all four sides
    // and Any() stays false until then. Right and bottom are exclusive: a single pixel at (12, 15)
    // gives {12, 15, 13, 16}.
    Area bounds{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    // Above any real sum, which is at most 3 * 255 = 765.
    int nearest = 1 << 20; // the sum of the channels' differences
    bool Any() const { return bounds.left <= bounds.right; }
};

Ink InkOf(const platform::Pixels& shot, platform::Colour colour)
{
    const auto channel = [](std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
    // A Colour has red in its low byte, a shot's pixel has blue there, so the two ends are
    // swapped: 0x112233 becomes 0xFF332211. The top byte of Background must be zero, or it would
    // spill into green.
    const std::uint32_t background = 0xFF000000u | (Background & 0xFF) << 16 | (Background & 0xFF00) | Background >> 16;
    Ink ink;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            // Alpha is forced to opaque on both sides, so only the colour decides whether a pixel
            // is ink.
            const std::uint32_t p = shot.argb[static_cast<std::size_t>(y * shot.width + x)] | 0xFF000000u;
            if (p == background)
                continue;
            ink.bounds = {std::min(ink.bounds.left, x), std::min(ink.bounds.top, y), std::max(ink.bounds.right, x + 1),
                          std::max(ink.bounds.bottom, y + 1)};
            // Red is compared with the colour's low byte and blue with its high one; for Navy,
            // 0xFF000080 gives 0.
            ink.nearest = std::min(ink.nearest, std::abs(channel(p, 16) - static_cast<int>(colour & 0xFF))
                                                    + std::abs(channel(p, 8) - static_cast<int>((colour >> 8) & 0xFF))
                                                    + std::abs(channel(p, 0) - static_cast<int>(colour >> 16)));
        }
    return ink;
}

class TextTest : public SeamTest {
protected:
    // What the window shows with one line drawn in the box.
    Ink Drawn(const Area& box, const Text& text, const FontSpec& font, Align align)
    {
        Listener.Draw = [&](platform::Painter& painter, const Area&) {
            painter.PaintText(box, text, font, Navy, align);
        };
        // The whole window is marked, not just the box, so that text left by an earlier call is
        // cleared and ink outside the box is seen.
        Window->Invalidate({0, 0, Width, Height});
        platform::Current().HandleWaitingMessages();
        return InkOf(Shot(*Window, {0, 0, Width, Height}), Navy);
    }

    // Blue at half strength: the high byte is blue here.
    static constexpr platform::Colour Navy = 0x800000;
};

TEST_F(TextTest, ALineIsDrawnInItsBoxAlignedAcrossItInItsColour)
{
    Show();
    const Area box{10, 10, 110, 40};
    const struct {
        Align align;
        const char* name;
    } cases[] = {{Align::Left, "left"}, {Align::Centre, "centre"}, {Align::Right, "right"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ink ink = Drawn(box, u"Очки", Font(-13), c.align);
        ASSERT_TRUE(ink.Any()) << "nothing was drawn";
        // Smoothed edges blend text with background, so the best pixel may be off by 60 over the
        // three channels together: red 20, green 20, blue 138 is 50 away and passes.
        EXPECT_LE(ink.nearest, 60) << "no pixel of the text is near its colour";
        EXPECT_GE(ink.bounds.left, box.left);
        EXPECT_LE(ink.bounds.right, box.right);
        EXPECT_GE(ink.bounds.top, box.top);
        EXPECT_LE(ink.bounds.bottom, box.bottom);
        // The free space on either side of the ink. Ink from 50 to 71 in this box leaves 40 and
        // 39, which passes as centred.
        const int before = ink.bounds.left - box.left, after = box.right - ink.bounds.right;
        if (c.align == Align::Left) {
            EXPECT_LE(before, 3);
        } else if (c.align == Align::Right) {
            EXPECT_LE(after, 3);
        } else {
            EXPECT_LE(std::abs(before - after), 3);
        }
    }
    // Nothing of it outside its box, however long it is.
    const Ink cut = Drawn({10, 10, 40, 40}, u"Очень длинная строка", Font(-13), Align::Left);
    EXPECT_LE(cut.bounds.right, 40);
}

TEST_F(TextTest, CharactersOfANegativeHeightAreThatHighAndThoseOfAPositiveFitTheirLine)
{
    Show();
    const Area box{4, 4, 116, 76};
    // A one stands on the baseline and reaches the capitals' height, flat at
    // both ends.
    const int capital16 =
        Drawn(box, u"1", Font(-16), Align::Left).bounds.bottom - Drawn(box, u"1", Font(-16), Align::Left).bounds.top;
    const Ink line16 = Drawn(box, u"1", Font(16), Align::Left);
    const Ink em13 = Drawn(box, u"1", Font(-13), Align::Left);
    EXPECT_LE(em13.bounds.bottom - em13.bounds.top, 13) << "a capital taller than the characters' height";
    EXPECT_GE(em13.bounds.bottom - em13.bounds.top, 6) << "a capital far smaller than the characters' height";
    EXPECT_LT(line16.bounds.bottom - line16.bounds.top, capital16) << "a line of 16 holds characters of 16";
    EXPECT_LE(line16.bounds.bottom - box.top, 16) << "the characters do not fit the line";
}

} // namespace
} // namespace seam
