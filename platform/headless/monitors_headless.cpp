#include "monitors.h"

#include "dc.h"
#include "wnd.h"

#include "test_hooks.h"

namespace fw {

RECT VirtualScreenRect()
{
    const std::vector<RECT>& monitors = headless::State().monitors;
    if (monitors.empty())
        return {0, 0, 0, 0};
    RECT all = monitors.front();
    for (const RECT& m : monitors)
        all = Union(all, m);
    return all;
}

std::vector<RECT> MonitorRects()
{
    return headless::State().monitors;
}

// A window is never the whole desk here: the full-screen window lays out its monitors itself.
std::vector<RECT> PresentAreasOf(HWND hwnd)
{
    return {ClientRectOf(hwnd)};
}

}  // namespace fw
