// The end-to-end test driver: each file adds commands, run as "wine_driver.exe NAME ARGS...".
// Commands print what they see, one fact a line, and give 0 when their checks passed.
#pragma once
#include <windows.h>

#include "utf.h"

#include <string>
#include <vector>

using Args = std::vector<std::wstring>;
using CommandFn = int (*)(const Args& args);

struct DriverCommand {
    DriverCommand(const wchar_t* name, const wchar_t* usage, CommandFn fn);
};

// A line on standard output, flushed at once so that a script can follow it.
void Say(const char* format, ...);
// Starts a program with the given command line (program path first, quoted as needed); says
// "error cannot start" and why when it cannot.
bool StartProcess(const std::wstring& exe, const Args& args, PROCESS_INFORMATION& pi);
// The visible top-level windows of a process.
std::vector<HWND> TopWindowsOf(DWORD pid);
std::string ClassOf(HWND hwnd);
// Reads a window's text with WM_GETTEXT, which works across processes.
std::wstring TextOf(HWND hwnd);
// Dispatches this program's messages for about ms milliseconds.
void Pump(DWORD ms);
// A plain white window standing in for a window of the system's; the thread's message loop
// ends when it is destroyed.
HWND MakeHostWindow(const wchar_t* title, DWORD style, int x, int y, int width, int height);
// Says the dialog base units of the font (face, points) as "font base=XxY"; for each control
// whose text is drawn whole, "fit id=ID text=TEXT need=WxH room=WxH" (its text in that font, the
// room the control leaves it); "outside id=ID" for a control not wholly in the client area, and
// "overlap id=A id=B" for two that overlap, a group box with a control inside it excepted.
void SayLayout(HWND dlg, const wchar_t* face, int points);
