#pragma once

// Maps the font families the forms ask for onto families this system has.
void InstallFontSubstitutes();
