#include "system.h"

#include "app.h"
#include "x11_backend.h"

#include <climits>
#include <ctime>
#include <unistd.h>

namespace fw {

// The coarse clock moves on every few milliseconds, as the system tick count does on Windows,
// and costs a fraction of the fine one: the show reads it once per effect step.
DWORD TickCount()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return DWORD(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

// The program's windows already have the transparent cursor; this keeps it so on every X window
// of the program's own.
void HideCursor()
{
    x11::ForEachOwnXWindow(
        [](::Window xwin) { XDefineCursor(x11::X().dpy, xwin, x11::X().blank); });
}

std::string ModuleBaseName()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string name(path, n > 0 ? size_t(n) : 0);
    const size_t slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name.empty() ? "vorlix" : name;
}

// No dialogs on X: there are no controls to ready.
void App::InitControls()
{
}

}  // namespace fw
