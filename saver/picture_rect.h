// Where the picture goes inside one area of the window (the preview's client area, or one
// monitor of the full-screen window).
#pragma once
#include "image/fit_mode.h"
#include "platform/sys.h"

// Centred in the area at the size the mode gives it (image/fit_mode.h): at its own size, shrunk
// to the area's height with its aspect kept when it is taller, never enlarged (kOwnSize); fitted
// whole (kFit); covering the area (kFill). A picture wider or taller than the area is cut off at
// its sides (the rectangle then reaches beyond the area). width and height are at least 1.
RECT PictureRect(const RECT& area, int width, int height, FitMode mode = FitMode::kOwnSize);
