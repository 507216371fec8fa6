// "preview": makes a host window, runs the saver's preview inside it, reports where the preview
// lies and whether it paints, destroys the host and reports how the saver ends.
#include "driver.h"

#include <string>

namespace {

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

// Wine gives a child window of another process no surface to draw on, so what the preview
// draws cannot be read back here; that it paints shows in its update region being emptied.
bool PaintsWhenInvalidated(HWND child)
{
    InvalidateRect(child, nullptr, FALSE);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 60000) {
        Pump(10);
        if (!GetUpdateRect(child, nullptr, FALSE))
            return true;
    }
    return false;
}

int Preview(const Args& args)
{
    if (args.empty())
        return 2;
    HWND host = MakeHostWindow(L"Vorlix preview", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100,
                               152, 112);
    PROCESS_INFORMATION pi;
    if (!StartProcess(args[0], {L"/p", std::to_wstring((uintptr_t)host)}, pi))
        return 1;
    HWND child = FindChildOf(host, pi.dwProcessId, 60000);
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
    Say("class=%s paints=%d", ClassOf(child).c_str(), PaintsWhenInvalidated(child));
    DWORD destroyed = GetTickCount();
    DestroyWindow(host);
    DWORD wait = WaitForSingleObject(pi.hProcess, 60000);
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
    HWND host = MakeHostWindow(L"Vorlix preview",
                               WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 320, 240);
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

// A child window of the given process inside the top-level window of the given title.
HWND FindPreviewIn(const wchar_t* title, DWORD hostPid, DWORD waitMs, DWORD& previewPid)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < waitMs) {
        for (HWND host = FindWindowW(nullptr, title); host;
             host = FindWindowExW(nullptr, host, nullptr, title)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(host, &owner);
            if (owner != hostPid)
                continue;
            for (HWND child = GetWindow(host, GW_CHILD); child;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                GetWindowThreadProcessId(child, &previewPid);
                if (previewPid != hostPid)
                    return child;
            }
        }
        Pump(20);
    }
    return nullptr;
}

// "orphan": a second driver hosts the preview, and its process is ended without destroying its
// windows, as when the system's settings page goes away at once; reports how the saver ends.
int Orphan(const Args& args)
{
    if (args.empty())
        return 2;
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    PROCESS_INFORMATION host;
    if (!StartProcess(self, {L"host", args[0]}, host))
        return 1;
    DWORD previewPid = 0;
    if (!FindPreviewIn(L"Vorlix preview", host.dwProcessId, 60000, previewPid)) {
        Say("FAIL no preview window inside the host");
        TerminateProcess(host.hProcess, 1);
        return 1;
    }
    HANDLE preview = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION |
                                 PROCESS_TERMINATE, FALSE, previewPid);
    if (!preview) {
        Say("FAIL cannot open the preview's process");
        TerminateProcess(host.hProcess, 1);
        return 1;
    }
    Say("preview %lu in host %lu", (unsigned long)previewPid, (unsigned long)host.dwProcessId);
    TerminateProcess(host.hProcess, 0);
    WaitForSingleObject(host.hProcess, 60000);
    const DWORD ended = GetTickCount();
    DWORD wait = WaitForSingleObject(preview, 60000);
    DWORD code = 1;
    GetExitCodeProcess(preview, &code);
    Say("exit %lu after %lu ms", wait == WAIT_OBJECT_0 ? (unsigned long)code : 999ul,
        (unsigned long)(GetTickCount() - ended));
    if (wait != WAIT_OBJECT_0)
        TerminateProcess(preview, 1);
    return 0;
}

DriverCommand preview(L"preview", L"PROGRAM", Preview);
DriverCommand orphan(L"orphan", L"PROGRAM", Orphan);
DriverCommand host(L"host", L"PROGRAM", Host);

}  // namespace
