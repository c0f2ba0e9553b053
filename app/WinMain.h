// The program's entry: creates the main window and runs the message loop.
// Shows what escapes in the exception box and returns 0 in every case.
#pragma once

int WinMain();
