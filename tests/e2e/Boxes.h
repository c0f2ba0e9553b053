// Message boxes as a player meets them: where they stand, whether they show
// an icon, and how many lines of text they hold.
#pragma once

#include "XSession.h"

namespace e2e {

// How far the centre of the window's frame lies from the middle of the
// screen, across and down, in pixels.
struct Offset {
    double across = 0, down = 0;
};
Offset OffCentre(XSession& x, Window window);

// Whether the window has found its place: framed by the window manager,
// the frame in the middle of the screen within two pixels (device pixels
// round it at some densities). A window that centres itself gets there only
// after it shows.
bool FramedInTheMiddle(XSession& x, Window window);

// Presses Return in the box as a player does: once the box has the
// keyboard, clicking the box to give it the keyboard if need be. False, and
// no key pressed, when it never gets it.
bool PressReturnIn(XSession& x, Window box);

// The box once it is painted: its icon and its button drawn and the picture
// holding still, since a toolkit may paint the icon, the text and the button
// in turn.
Shot PaintedBox(XSession& x, Window box);

// Whether the left part of the box, where an icon goes, shows one: colours
// that neither the box's background nor its text have.
bool ShowsIcon(const Shot& box);

// The lines of text the box shows beside its icon and above its button:
// bands of rows with dark pixels, one band a line.
int TextLines(const Shot& box);

} // namespace e2e
