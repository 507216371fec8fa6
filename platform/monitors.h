// The monitors of the desk: each one's rectangle and the virtual screen that holds them all.
#pragma once
#include "sys.h"
#include <vector>

namespace fw {

// The smallest rectangle holding every monitor, in screen coordinates; its origin is negative
// when a monitor lies left of or above the primary one.
RECT VirtualScreenRect();
// Each monitor's rectangle in screen coordinates; empty when the system cannot tell.
std::vector<RECT> MonitorRects();
// The parts of a window that each show a whole picture, in its client coordinates: each monitor
// when the window is the whole desk (an X root window), else the client area.
std::vector<RECT> PresentAreasOf(HWND hwnd);

}  // namespace fw
