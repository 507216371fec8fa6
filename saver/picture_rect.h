// Where the picture goes inside one area of the window (the preview's client area, or one
// monitor of the full-screen window).
#pragma once
#include "platform/sys.h"

// Centred in the area at its own size; shrunk to the area's height with its aspect kept when it
// is taller; never enlarged; wider than the area, it is cut off at both sides (the rectangle
// then reaches beyond the area). width and height are at least 1.
RECT PictureRect(const RECT& area, int width, int height);
