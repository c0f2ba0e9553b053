// Message boxes as a player meets them: place, icon and lines of text.
#include "Boxes.h"

#include "Player.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace e2e {

namespace {

// Where a box's icon stands, from its left edge.
constexpr int IconColumns = 48;
// What a box keeps below its text for its button.
constexpr int ButtonRows = 40;

// Black to grey, as a box's text and its button are; the icon is coloured.
bool IsInk(const Rgb& c)
{
    return c.r + c.g + c.b < 3 * 100 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= 60;
}

// Whether the band below the text, where the button goes, shows one: its
// label and edges on the box's light background.
bool ShowsButton(const Shot& box)
{
    for (int y = std::max(0, box.height - ButtonRows); y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            if (IsInk(box.At(x, y)))
                return true;
    return false;
}

} // namespace

Offset OffCentre(XSession& x, Window window)
{
    const Rect frame = x.FrameRect(window);
    const Rect screen = x.ScreenRect();
    return {frame.x + frame.width / 2.0 - screen.width / 2.0, frame.y + frame.height / 2.0 - screen.height / 2.0};
}

bool FramedInTheMiddle(XSession& x, Window window)
{
    if (x.FrameExtents(window).size() != 4)
        return false;
    const Offset off = OffCentre(x, window);
    return std::abs(off.across) <= 2 && std::abs(off.down) <= 2;
}

bool PressReturnIn(XSession& x, Window box)
{
    const auto typedInto = [&] { return x.HasKeyboard(box); };
    // A click on the main window behind a box may have given that the
    // keyboard: a player then clicks the box first, above its text.
    if (!x.WaitFor(typedInto, 2s)) {
        x.ClickAt(box, x.ClientRect(box).width / 2, 4);
        if (!x.WaitFor(typedInto, 5s))
            return false;
    }
    x.Key("Return");
    return true;
}

Shot PaintedBox(XSession& x, Window box)
{
    // Each of the box's controls is painted in a paint of its own, and on a
    // loaded machine the icon may come well after the text, or the text
    // and the button after the icon: the box is read once both ends show,
    // and then once it has stopped changing.
    x.WaitFor(
        [&] {
            const Shot shot = x.Capture(box);
            return ShowsIcon(shot) && ShowsButton(shot);
        },
        20s);
    return WaitForStill(x, box, 200ms, 3s);
}

bool ShowsIcon(const Shot& box)
{
    int coloured = 0;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < std::min(box.width, IconColumns); ++x) {
            const Rgb c = box.At(x, y);
            coloured += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
        }
    return coloured >= 20;
}

int TextLines(const Shot& box)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < box.height - ButtonRows; ++y) {
        bool dark = false;
        // Text is black to grey; the icon, which may reach past its columns
        // (Qt 6.8 sets it further in than 6.4), is coloured.
        for (int x = IconColumns; x < box.width - 4 && !dark; ++x)
            dark = IsInk(box.At(x, y));
        if (dark && !inLine)
            ++lines;
        inLine = dark;
    }
    return lines;
}

} // namespace e2e
