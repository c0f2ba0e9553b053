// Centring top-level widgets of the Qt backend on the screen, frame and all.
#pragma once

class QWidget;

namespace vcl::qt {

// Moves a top-level widget so that its frame, as the window manager has
// drawn it around the widget, sits in the middle of its screen. True when
// it stood there already.
bool CentreOnDesktop(QWidget& window);

// Centres the widget, and again each time it is moved, resized or painted
// until the window manager has framed it and it stands in the middle: the
// frame's size is known only then, and it is the frame that has to sit in
// the middle.
void KeepCentredUntilFramed(QWidget& window);

} // namespace vcl::qt
