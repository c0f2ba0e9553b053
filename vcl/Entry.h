// Starts the platform around the program's own entry point: checks that a
// display can be reached, sets up the toolkit and the application object,
// calls winMain, then does the exit processing (the application object
// destroys what it owns). Returns winMain's result, or 1 with no display.
#pragma once

int VclMain(int argc, char** argv, int (*winMain)());
