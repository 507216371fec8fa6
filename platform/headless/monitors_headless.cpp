#include "monitors.h"

#include "wnd.h"

#include "test_hooks.h"

#include <algorithm>

namespace fw {

RECT VirtualScreenRect()
{
    const std::vector<RECT>& monitors = headless::State().monitors;
    if (monitors.empty())
        return {0, 0, 0, 0};
    RECT all = monitors.front();
    for (const RECT& m : monitors) {
        all.left = std::min(all.left, m.left);
        all.top = std::min(all.top, m.top);
        all.right = std::max(all.right, m.right);
        all.bottom = std::max(all.bottom, m.bottom);
    }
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
