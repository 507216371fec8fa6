// "move-pointer": moves the pointer to a point of the virtual screen with SendInput, which can
// reach every monitor (xdotool cannot leave the X server's first screen).
#include "driver.h"

namespace {

int MovePointer(const Args& args)
{
    if (args.size() < 2)
        return 2;
    const int x = _wtoi(args[0].c_str());
    const int y = _wtoi(args[1].c_str());
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width < 2 || height < 2)
        return 1;
    // Absolute positions over the virtual desktop run from 0 to 65535 across it.
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(x - left, 65535, width - 1);
    input.mi.dy = MulDiv(y - top, 65535, height - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    if (SendInput(1, &input, sizeof input) != 1) {
        Say("FAIL SendInput");
        return 1;
    }
    POINT at = {};
    GetCursorPos(&at);
    Say("pointer %ld,%ld", at.x, at.y);
    return 0;
}

// "monitors": the virtual screen and each monitor, as the system reports them.
BOOL CALLBACK SayMonitor(HMONITOR, HDC, LPRECT r, LPARAM)
{
    Say("monitor %ld,%ld,%ld,%ld", r->left, r->top, r->right, r->bottom);
    return TRUE;
}

int Monitors(const Args&)
{
    Say("virtual %d,%d,%d,%d", GetSystemMetrics(SM_XVIRTUALSCREEN),
        GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
        GetSystemMetrics(SM_CYVIRTUALSCREEN));
    return EnumDisplayMonitors(nullptr, nullptr, SayMonitor, 0) ? 0 : 1;
}

DriverCommand movePointer(L"move-pointer", L"X Y", MovePointer);
DriverCommand monitors(L"monitors", L"", Monitors);

}  // namespace
