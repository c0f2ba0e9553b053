// The system's fonts for the Qt backend: reading them ahead, mapping the
// families the forms ask for onto families this system has, and measuring
// text in them.
#pragma once

#include "vcl/Platform.h"

#include <QFont>

namespace vcl::qt {

// Reading the system's fonts is the largest single cost of start-up. This
// starts it on a thread of its own before the toolkit starts; once the
// toolkit has started (FontsToolkitStarted) the thread goes on to index the
// fonts for the toolkit. The first font used waits for it to finish.
void BeginReadingFonts();
void FontsToolkitStarted();
// Waits for the reading to finish; nothing when it was not begun.
void FinishReadingFonts();

// Message boxes and other text the toolkit draws by itself get the same
// stand-ins as our own controls.
void InstallFontSubstitutes();

// The font to draw with: the family asked for where the system has it, its
// stand-in otherwise.
QFont ToQFont(const platform::FontSpec& font);

// One line of text: its advance and the font's line height.
platform::TextSize MeasureText(const platform::Text& text, const platform::FontSpec& font);

} // namespace vcl::qt
