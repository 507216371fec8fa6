/*
 * Starts processes, finds and reads their windows, and keeps this thread's own windows answering
 * while a command waits. Searches pass a Search through EnumWindows' LPARAM, and reads of another
 * process's text are bounded by a timeout. Host windows share one class whose procedure posts the
 * quit message on destruction.
 */
#include "driver.h"

namespace {

struct Search {
    DWORD pid;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lParam)
{
    Search* search = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid == search->pid && IsWindowVisible(hwnd))
        search->found.push_back(hwnd);
    return TRUE;
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

std::wstring Quoted(const std::wstring& arg)
{
    // An empty argument is quoted too, or it would vanish from the command line.
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    return L"\"" + arg + L"\"";
}

}  // namespace

bool StartProcess(const std::wstring& exe, const Args& args, PROCESS_INFORMATION& pi)
{
    std::wstring line = Quoted(exe);
    for (const std::wstring& arg : args)
        line += L" " + Quoted(arg);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    // CreateProcessW may write to the command line, hence the mutable buffer. On success the
    // caller owns both handles in pi.
    if (CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                       &pi))
        return true;
    Say("error cannot start %s: error %lu", fw::Narrow(exe).c_str(), GetLastError());
    return false;
}

std::vector<HWND> TopWindowsOf(DWORD pid)
{
    Search search = {pid, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ClassOf(HWND hwnd)
{
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return fw::Narrow(name);
}

std::wstring TextOf(HWND hwnd)
{
    wchar_t text[4096] = {};
    // A hung window costs at most two seconds and yields an empty string, since the buffer starts
    // zeroed. Longer text is cut to 4095 characters plus the terminator.
    SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 2000,
                        nullptr);
    return text;
}

void Pump(DWORD ms)
{
    DWORD start = GetTickCount();
    // The body runs before the test, so even Pump(0) empties the queue once. Unsigned subtraction
    // keeps the elapsed time right when the tick count wraps.
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < ms);
}

HWND MakeHostWindow(const wchar_t* title, DWORD style, int x, int y, int width, int height)
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = L"DriverHost";
    RegisterClassW(&wc);   // fails harmlessly when the class is there already
    return CreateWindowExW(0, L"DriverHost", title, style, x, y, width, height, nullptr, nullptr,
                           wc.hInstance, nullptr);
}
