#include "monitors.h"

#include "wnd.h"

namespace fw {

namespace {

BOOL CALLBACK CollectMonitor(HMONITOR, HDC, LPRECT rect, LPARAM lParam)
{
    reinterpret_cast<std::vector<RECT>*>(lParam)->push_back(*rect);
    return TRUE;
}

}  // namespace

RECT VirtualScreenRect()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The metrics give a size, so -1920 with width 3840 ends at 1920.
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

std::vector<RECT> MonitorRects()
{
    std::vector<RECT> rects;
    // A failed enumeration gives an empty list, not a partial one.
    if (!EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&rects)))
        rects.clear();
    return rects;
}

// A window is never the whole desk here: the full-screen window lays out its monitors itself.
std::vector<RECT> PresentAreasOf(HWND hwnd)
{
    return {ClientRectOf(hwnd)};
}

}  // namespace fw
