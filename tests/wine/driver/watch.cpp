// "watch": runs the saver and reports its windows and its end, for the scripts to act between.
#include "driver.h"

#include <set>

namespace {

void Describe(HWND hwnd)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    LONG exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
    Say("window %lu class=%s rect=%ld,%ld,%ld,%ld popup=%d topmost=%d text=%s",
        (unsigned long)(uintptr_t)hwnd, ClassOf(hwnd).c_str(), r.left, r.top, r.right, r.bottom,
        (style & WS_POPUP) != 0, (exStyle & WS_EX_TOPMOST) != 0, fw::Narrow(TextOf(hwnd)).c_str());
}

// Keys go to the foreground window's focus. The system hands the foreground to a starting saver;
// here the driver does, and scripts wait for this line before they press keys.
void ReportFocus(HWND hwnd, bool& reported)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (reported || !GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &info))
        return;
    if (GetForegroundWindow() != hwnd)
        SetForegroundWindow(hwnd);
    if (info.hwndFocus == hwnd && GetForegroundWindow() == hwnd) {
        Say("focus %lu", (unsigned long)(uintptr_t)hwnd);
        reported = true;
    }
}

int Watch(const Args& args)
{
    if (args.size() < 2)
        return 2;
    DWORD timeout = (DWORD)_wtol(args[0].c_str());
    PROCESS_INFORMATION pi;
    if (!StartProcess(args[1], Args(args.begin() + 2, args.end()), pi))
        return 1;
    DWORD start = GetTickCount();
    std::set<HWND> seen;
    bool focusReported = false;
    for (;;) {
        for (HWND hwnd : TopWindowsOf(pi.dwProcessId)) {
            if (seen.insert(hwnd).second)
                Describe(hwnd);
            ReportFocus(hwnd, focusReported);
        }
        if (WaitForSingleObject(pi.hProcess, 10) == WAIT_OBJECT_0)
            break;
        if (GetTickCount() - start > timeout) {
            Say("timeout");
            TerminateProcess(pi.hProcess, 1);
            return 1;
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    Say("exit %lu after %lu ms windows %u", (unsigned long)code,
        (unsigned long)(GetTickCount() - start), (unsigned)seen.size());
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}

DriverCommand watch(L"watch", L"TIMEOUT_MS PROGRAM [ARGS...]", Watch);

}  // namespace
