// The monitors as Xinerama reports them (the server's RandR answers through it too); one monitor
// the size of the screen without it.
#include "monitors.h"

#include "wnd.h"
#include "x11_backend.h"

#include <X11/extensions/Xinerama.h>

namespace fw {

RECT VirtualScreenRect()
{
    x11::Connection& c = x11::X();
    return {0, 0, DisplayWidth(c.dpy, c.screen), DisplayHeight(c.dpy, c.screen)};
}

std::vector<RECT> MonitorRects()
{
    ::Display* dpy = x11::X().dpy;
    std::vector<RECT> rects;
    int n = 0;
    if (XineramaIsActive(dpy)) {
        if (XineramaScreenInfo* screens = XineramaQueryScreens(dpy, &n)) {
            for (int i = 0; i < n; ++i)
                rects.push_back({screens[i].x_org, screens[i].y_org,
                                 screens[i].x_org + screens[i].width,
                                 screens[i].y_org + screens[i].height});
            XFree(screens);
        }
    }
    if (rects.empty())
        rects.push_back(VirtualScreenRect());
    return rects;
}

// The root window's monitors are asked once: a show draws many frames.
std::vector<RECT> PresentAreasOf(HWND hwnd)
{
    const x11::WindowRecord* rec = x11::FindWindow(hwnd);
    if (!rec || rec->xwin != x11::X().root)
        return {ClientRectOf(hwnd)};
    static const std::vector<RECT> monitors = MonitorRects();
    return monitors;
}

}  // namespace fw
