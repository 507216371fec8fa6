// "children": lists a window's child controls; "command": presses a button of a dialog.
#include "driver.h"

#include <string>

namespace {

// Line breaks are shown as \n so that a control's text stays on one line.
std::string OneLine(const std::wstring& text)
{
    std::string out;
    for (char c : fw::Narrow(text)) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

BOOL CALLBACK ListChild(HWND child, LPARAM)
{
    Say("child id=%d class=%s text=%s", GetDlgCtrlID(child), ClassOf(child).c_str(),
        OneLine(TextOf(child)).c_str());
    return TRUE;
}

HWND HandleArg(const std::wstring& arg)
{
    return reinterpret_cast<HWND>((uintptr_t)_wtoi64(arg.c_str()));
}

int Children(const Args& args)
{
    if (args.empty())
        return 2;
    EnumChildWindows(HandleArg(args[0]), ListChild, 0);
    return 0;
}

int Command(const Args& args)
{
    if (args.size() < 2)
        return 2;
    return PostMessageW(HandleArg(args[0]), WM_COMMAND, MAKEWPARAM(_wtoi(args[1].c_str()), BN_CLICKED),
                        0)
               ? 0
               : 1;
}

DriverCommand children(L"children", L"HWND", Children);
DriverCommand command(L"command", L"HWND ID", Command);

}  // namespace
