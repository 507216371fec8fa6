#include "system.h"

#include "utf.h"

namespace fw {

namespace {

// A look at the queue is a round trip to the window server on some systems, and the show looks
// once per effect step, hundreds of thousands of times a second. A look that found nothing
// stands until the tick count moves on or the thread has waited.
bool g_lookedEmpty = false;
DWORD g_lookTick = 0;

}  // namespace

BOOL MessageWaiting()
{
    DWORD now = GetTickCount();
    if (g_lookedEmpty && now == g_lookTick)
        return FALSE;
    MSG msg;
    BOOL waiting = PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    g_lookedEmpty = !waiting;
    g_lookTick = now;
    return waiting;
}

void PostQuit(int exitCode)
{
    PostQuitMessage(exitCode);
}

LRESULT SendMessageTo(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(hwnd, msg, wParam, lParam);
}

DWORD TickCount()
{
    return GetTickCount();
}

void WaitForMessage(DWORD ms)
{
    MsgWaitForMultipleObjectsEx(0, nullptr, ms, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    g_lookedEmpty = false;
}

void HideCursor()
{
    SetCursor(nullptr);
}

std::string ModuleBaseName()
{
    wchar_t path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
    std::wstring name(path, n);
    size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return Narrow(name);
}

}  // namespace fw
