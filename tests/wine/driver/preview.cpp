// "preview": makes a host window, runs the saver's preview inside it, checks that the preview
// fills and blackens the host, destroys the host and checks that the saver then ends.
#include "driver.h"

#include <string>

namespace {

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

HWND MakeHost(DWORD style, int width, int height)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
    wc.lpszClassName = L"PreviewHost";
    RegisterClassW(&wc);
    return CreateWindowExW(0, L"PreviewHost", L"Vorlix preview", style, 100, 100, width, height,
                           nullptr, nullptr, wc.hInstance, nullptr);
}

void Pump(DWORD ms)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        Sleep(10);
    }
}

HWND FindChildOf(HWND host, DWORD pid, DWORD waitMs)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < waitMs) {
        for (HWND child = GetWindow(host, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(child, &owner);
            if (owner == pid)
                return child;
        }
        Pump(20);
    }
    return nullptr;
}

// Counts the host's client pixels on the screen that are not black.
int LitPixels(HWND host)
{
    RECT client;
    GetClientRect(host, &client);
    POINT origin = {0, 0};
    ClientToScreen(host, &origin);
    HDC screen = GetDC(nullptr);
    int lit = 0;
    for (int y = 0; y < client.bottom; y += 4)
        for (int x = 0; x < client.right; x += 4)
            if (GetPixel(screen, origin.x + x, origin.y + y) & 0xFFFFFF)
                ++lit;
    ReleaseDC(nullptr, screen);
    return lit;
}

int Preview(const Args& args)
{
    if (args.empty())
        return 2;
    HWND host = MakeHost(WS_POPUP | WS_VISIBLE, 152, 112);
    Pump(300);
    int litBefore = LitPixels(host);
    PROCESS_INFORMATION pi;
    if (!StartProcess(args[0], {L"/p", std::to_wstring((uintptr_t)host)}, pi)) {
        Say("error cannot start");
        return 1;
    }
    HWND child = FindChildOf(host, pi.dwProcessId, 10000);
    if (!child) {
        Say("FAIL no preview window inside the host");
        TerminateProcess(pi.hProcess, 1);
        return 1;
    }
    RECT hostClient, childRect;
    GetClientRect(host, &hostClient);
    GetWindowRect(child, &childRect);
    MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&childRect), 2);
    Say("child rect=%ld,%ld,%ld,%ld host=%ld,%ld", childRect.left, childRect.top, childRect.right,
        childRect.bottom, hostClient.right, hostClient.bottom);
    Pump(1000);
    Say("lit before=%d after=%d", litBefore, LitPixels(host));
    DWORD destroyed = GetTickCount();
    DestroyWindow(host);
    DWORD wait = WaitForSingleObject(pi.hProcess, 5000);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    Say("exit %lu after %lu ms", wait == WAIT_OBJECT_0 ? (unsigned long)code : 999ul,
        (unsigned long)(GetTickCount() - destroyed));
    if (wait != WAIT_OBJECT_0)
        TerminateProcess(pi.hProcess, 1);
    return 0;
}

// For people: a small framed window with the preview inside, until it is closed.
int Host(const Args& args)
{
    if (args.empty())
        return 2;
    HWND host = MakeHost(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 320, 240);
    PROCESS_INFORMATION pi;
    if (!StartProcess(args[0], {L"/p", std::to_wstring((uintptr_t)host)}, pi))
        return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    WaitForSingleObject(pi.hProcess, 5000);
    return 0;
}

DriverCommand preview(L"preview", L"PROGRAM", Preview);
DriverCommand host(L"host", L"PROGRAM", Host);

}  // namespace
