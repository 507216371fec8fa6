// "config": runs the saver's configuration dialog and works it as a user would, one action per
// argument after "--"; prints what it sees, one fact a line.
#include "driver.h"

#include <commctrl.h>

#include <string>

namespace {

const wchar_t kCaption[] = L"Vorlix Configuration";
// Only turns a state that never comes into a failure; nothing waits for a length of time.
const DWORD kDeadline = 30000;

struct Session {
    PROCESS_INFORMATION pi = {};
    HWND host = nullptr;
    HWND dlg = nullptr;
};

// Polls until done() holds; false when the deadline passed first.
template <typename Done>
bool WaitFor(Done done)
{
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > kDeadline)
            return false;
        Pump(20);
    }
    return true;
}

// Returns once the dialog's thread has finished the handler it is in: a message sent from
// another thread is handled only back in the message loop.
void Sync(HWND hwnd)
{
    SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, kDeadline, nullptr);
}

bool IsDialogBox(HWND hwnd)
{
    return ClassOf(hwnd) == "#32770";
}

// A dialog box of the saver other than the configuration dialog, once one is shown.
HWND WaitForOtherDialog(const Session& s)
{
    HWND found = nullptr;
    WaitFor([&] {
        for (HWND hwnd : TopWindowsOf(s.pi.dwProcessId))
            if (hwnd != s.dlg && IsDialogBox(hwnd))
                found = hwnd;
        return found != nullptr;
    });
    return found;
}

bool WaitGone(HWND hwnd)
{
    return WaitFor([&] { return !IsWindow(hwnd) || !IsWindowVisible(hwnd); });
}

bool Ended(const Session& s)
{
    return WaitForSingleObject(s.pi.hProcess, 0) == WAIT_OBJECT_0;
}

HWND WaitForConfigDialog(const Session& s)
{
    HWND found = nullptr;
    WaitFor([&] {
        for (HWND hwnd : TopWindowsOf(s.pi.dwProcessId))
            if (IsDialogBox(hwnd) && TextOf(hwnd) == kCaption)
                found = hwnd;
        return found != nullptr || Ended(s);
    });
    return found;
}

std::string RectText(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

RECT WindowRect(HWND hwnd)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    return r;
}

RECT WorkArea(HMONITOR monitor)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    return info.rcWork;
}

// A window's rectangle, the one it should be centred on and the work area it must stay in:
// its owner's and the owner's monitor's, or without an owner the pointer's monitor's twice.
void Placement(const char* what, HWND hwnd)
{
    HWND owner = GetWindow(hwnd, GW_OWNER);
    RECT centreOn = {}, work = {};
    if (owner) {
        centreOn = WindowRect(owner);
        work = WorkArea(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST));
    } else {
        POINT pointer = {};
        GetCursorPos(&pointer);
        work = centreOn = WorkArea(MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY));
    }
    Say("%s placed at=%s centre-on=%s work=%s", what, RectText(WindowRect(hwnd)).c_str(),
        RectText(centreOn).c_str(), RectText(work).c_str());
}

BOOL CALLBACK ListChild(HWND hwnd, LPARAM)
{
    Say("control id=%d class=%s text=%s", GetDlgCtrlID(hwnd), ClassOf(hwnd).c_str(),
        fw::Narrow(TextOf(hwnd)).c_str());
    RECT r = {};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    Say("style id=%d text=%s style=0x%08lx at=%ld,%ld size=%ldx%ld", GetDlgCtrlID(hwnd),
        fw::Narrow(TextOf(hwnd)).c_str(), (unsigned long)GetWindowLongW(hwnd, GWL_STYLE), r.left, r.top,
        r.right - r.left, r.bottom - r.top);
    return TRUE;
}

BOOL CALLBACK ListStaticText(HWND hwnd, LPARAM)
{
    std::wstring text = TextOf(hwnd);
    if (ClassOf(hwnd) == "Static" && !text.empty()) {
        std::string line = fw::Narrow(text);
        for (char& c : line)
            if (c == '\n' || c == '\r')
                c = '|';
        Say("text %s", line.c_str());
    }
    return TRUE;
}

void Press(HWND dlg, int id)
{
    PostMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dlg, id));
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hwnd, msg, wParam, lParam, SMTO_NORMAL, 3000, &result);
    return (LRESULT)result;
}

void State(const Session& s)
{
    Sync(s.dlg);
    HWND edit = GetDlgItem(s.dlg, 1000);
    Say("delay=%s", fw::Narrow(TextOf(edit)).c_str());
    for (int id :
         {1034, 1035, 1036, 1037, 1038, 1039, 1044, 1045, 1046, 1048, 1049, 1050, 1051, 1052})
        Say("check %d=%d", id, (int)Send(GetDlgItem(s.dlg, id), BM_GETCHECK, 0, 0));
    HWND track = GetDlgItem(s.dlg, 1040);
    Say("trackbar pos=%d range=%d-%d", (int)Send(track, TBM_GETPOS, 0, 0),
        (int)Send(track, TBM_GETRANGEMIN, 0, 0), (int)Send(track, TBM_GETRANGEMAX, 0, 0));
    Say("gifname=%s", fw::Narrow(TextOf(GetDlgItem(s.dlg, 1042))).c_str());
}

// Where the keyboard focus of the dialog's thread is, and what of the edit box is selected,
// once the dialog is active again with the focus on the control expected.
void Focus(const Session& s, int expectedId)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(s.dlg, nullptr);
    auto read = [&] {
        GetGUIThreadInfo(thread, &info);
        return info.hwndActive == s.dlg && info.hwndFocus && GetDlgCtrlID(info.hwndFocus) == expectedId;
    };
    WaitFor(read);
    Sync(s.dlg);
    read();
    HWND edit = GetDlgItem(s.dlg, 1000);
    DWORD sel = (DWORD)Send(edit, EM_GETSEL, 0, 0);
    Say("focus id=%d selection=%u-%u length=%d active=%d", info.hwndFocus ? GetDlgCtrlID(info.hwndFocus) : 0,
        LOWORD(sel), HIWORD(sel), (int)TextOf(edit).size(), info.hwndActive == s.dlg);
}

// What the dialog manager turns into the Cancel command: the Escape key or the close box.
void PostEscape(HWND hwnd)
{
    PostMessageW(hwnd, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageW(hwnd, WM_KEYUP, VK_ESCAPE, 0xC0010001);
}

void PostClose(HWND hwnd)
{
    PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool MessageBoxAction(const Session& s)
{
    HWND box = WaitForOtherDialog(s);
    if (!box) {
        Say("no message box");
        return false;
    }
    Say("msgbox caption=%s", fw::Narrow(TextOf(box)).c_str());
    EnumChildWindows(box, ListStaticText, 0);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    if (!WaitGone(box))
        return false;
    Sync(s.dlg);
    Say("dialog %s", IsWindow(s.dlg) && IsWindowVisible(s.dlg) ? "open" : "gone");
    return true;
}

// Presses the dialog's button that opens another box and waits for it; says "no WHAT" when none
// comes.
HWND OpenBox(const Session& s, int button, const char* what)
{
    Press(s.dlg, button);
    HWND box = WaitForOtherDialog(s);
    if (!box)
        Say("no %s", what);
    return box;
}

// Presses a button of the box and waits until it is gone.
bool PressAndWaitGone(HWND box, int button, const char* what)
{
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), (LPARAM)GetDlgItem(box, button));
    bool gone = WaitGone(box);
    Say("%s %s", what, gone ? "closed" : "still open");
    return gone;
}

// Opens the About box, reads it and closes it with the Escape key or the close box.
bool AboutAction(const Session& s, bool byEscape)
{
    HWND about = OpenBox(s, 1021, "about box");
    if (!about)
        return false;
    Say("about caption=%s owner-is-dialog=%d dialog-enabled=%d", fw::Narrow(TextOf(about)).c_str(),
        GetWindow(about, GW_OWNER) == s.dlg, IsWindowEnabled(s.dlg) != FALSE);
    Placement("about", about);
    EnumChildWindows(about, ListStaticText, 0);
    if (byEscape)
        PostEscape(about);
    else
        PostClose(about);
    bool gone = WaitGone(about) && WaitFor([&] { return IsWindowEnabled(s.dlg) != FALSE; });
    Say("about %s", gone ? "closed" : "still open");
    return gone;
}

BOOL CALLBACK FindEdit(HWND hwnd, LPARAM lParam)
{
    if (ClassOf(hwnd) == "Edit" && IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The box's name box, once it is there (and, when filled is set, filled in); null when none came.
HWND NameBox(HWND box, bool filled)
{
    HWND edit = nullptr;
    WaitFor([&] {
        EnumChildWindows(box, FindEdit, reinterpret_cast<LPARAM>(&edit));
        return edit && (!filled || !TextOf(edit).empty());
    });
    return edit;
}

// Opens the file dialog from "Choose GIF...", types the path into it and confirms.
bool ChooseGifAction(const Session& s, const std::wstring& path)
{
    HWND open = OpenBox(s, 1041, "file dialog");
    if (!open)
        return false;
    // The file name box is filled once the dialog has initialised.
    HWND edit = NameBox(open, true);
    Say("file dialog caption=%s owner-is-dialog=%d", fw::Narrow(TextOf(open)).c_str(),
        GetWindow(open, GW_OWNER) == s.dlg);
    Say("file name box=%s", edit ? fw::Narrow(TextOf(edit)).c_str() : "(none)");
    // The system's own ids: the list of kinds, and the folder it looks in.
    Say("file type=%s", fw::Narrow(TextOf(GetDlgItem(open, 0x470))).c_str());
    Say("file folder=%s", fw::Narrow(TextOf(GetDlgItem(open, 0x471))).c_str());
    if (!edit)
        return false;
    Send(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    return PressAndWaitGone(open, IDOK, "file dialog");
}

// Opens the folder picker from "Choose Folder...", and either types the path into its name box
// (a full path, or a name in the folder it opened at) and confirms, or cancels it.
bool ChooseFolderAction(const Session& s, const std::wstring* path)
{
    HWND picker = OpenBox(s, 1047, "folder picker");
    if (!picker)
        return false;
    HWND edit = NameBox(picker, false);
    Say("folder picker caption=%s owner-is-dialog=%d", fw::Narrow(TextOf(picker)).c_str(),
        GetWindow(picker, GW_OWNER) == s.dlg);
    if (!edit)
        return false;
    if (path)
        Send(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path->c_str()));
    return PressAndWaitGone(picker, path ? IDOK : IDCANCEL, "folder picker");
}

// "ID=VALUE" split; false when malformed.
bool Split(const std::wstring& arg, int& id, std::wstring& value)
{
    size_t eq = arg.find(L'=');
    if (eq == std::wstring::npos)
        return false;
    id = _wtoi(arg.substr(0, eq).c_str());
    value = arg.substr(eq + 1);
    return true;
}

bool Act(Session& s, const std::wstring& action)
{
    std::wstring verb = action.substr(0, action.find(L':'));
    std::wstring rest = action.size() > verb.size() ? action.substr(verb.size() + 1) : L"";
    int id = 0;
    std::wstring value;
    if (verb == L"controls") {
        RECT client = {};
        GetClientRect(s.dlg, &client);
        Say("client %ldx%ld", client.right, client.bottom);
        EnumChildWindows(s.dlg, ListChild, 0);
    } else if (verb == L"layout") {
        SayLayout(s.dlg, L"MS Sans Serif", 8);
    } else if (verb == L"owner") {
        HWND owner = GetWindow(s.dlg, GW_OWNER);
        Say("owner %s", !owner ? "none" : owner == s.host ? "host" : "other");
    } else if (verb == L"state") {
        State(s);
    } else if (verb == L"place") {
        Placement("dialog", s.dlg);
    } else if (verb == L"focus") {
        Focus(s, _wtoi(rest.c_str()));
    } else if (verb == L"set" && Split(rest, id, value)) {
        Send(GetDlgItem(s.dlg, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str()));
    } else if (verb == L"check" && Split(rest, id, value)) {
        Send(GetDlgItem(s.dlg, id), BM_SETCHECK, _wtoi(value.c_str()), 0);
    } else if (verb == L"click") {
        // As the user's click: a radio button checks itself and unchecks the rest of its group.
        Send(GetDlgItem(s.dlg, _wtoi(rest.c_str())), BM_CLICK, 0, 0);
    } else if (verb == L"track" && Split(rest, id, value)) {
        Send(GetDlgItem(s.dlg, id), TBM_SETPOS, TRUE, _wtoi(value.c_str()));
    } else if (verb == L"press") {
        Press(s.dlg, _wtoi(rest.c_str()));
    } else if (verb == L"escape") {
        PostEscape(s.dlg);
    } else if (verb == L"close") {
        PostClose(s.dlg);
    } else if (verb == L"msgbox") {
        return MessageBoxAction(s);
    } else if (verb == L"about") {
        return AboutAction(s, rest != L"close");
    } else if (verb == L"gif") {
        return ChooseGifAction(s, rest);
    } else if (verb == L"folder") {
        return ChooseFolderAction(s, &rest);
    } else if (verb == L"folder-cancel") {
        return ChooseFolderAction(s, nullptr);
    } else {
        Say("error unknown action %s", fw::Narrow(action).c_str());
        return false;
    }
    return true;
}

// The saver's arguments, with "{host}" replaced by the handle of a window made for the purpose,
// and "{corner}" by one in the screen's bottom-right corner, where a centred dialog would stick out.
Args SaverArgs(Session& s, const Args& args)
{
    struct Host {
        const wchar_t* name;
        int x, y, width, height;
    } hosts[] = {{L"{host}", 600, 400, 300, 200}, {L"{corner}", 904, 648, 120, 120}};
    Args out;
    for (std::wstring arg : args) {
        for (const Host& h : hosts) {
            size_t at = arg.find(h.name);
            if (at == std::wstring::npos)
                continue;
            s.host = MakeHostWindow(L"Display settings", WS_OVERLAPPEDWINDOW | WS_VISIBLE, h.x, h.y,
                                    h.width, h.height);
            arg.replace(at, wcslen(h.name), std::to_wstring((uintptr_t)s.host));
        }
        out.push_back(arg);
    }
    return out;
}

int Config(const Args& args)
{
    size_t split = 0;
    while (split < args.size() && args[split] != L"--")
        ++split;
    if (split == 0)
        return 2;
    Session s;
    Args saverArgs = SaverArgs(s, Args(args.begin() + 1, args.begin() + split));
    if (!StartProcess(args[0], saverArgs, s.pi))
        return 1;
    s.dlg = WaitForConfigDialog(s);
    Say(s.dlg ? "dialog found" : "no dialog");
    // A program the user starts is in front; the driver hands it the foreground as the system
    // would, so that closing a box above the dialog gives the activation back to the dialog.
    if (s.dlg)
        SetForegroundWindow(s.dlg);
    bool ok = s.dlg != nullptr;
    for (size_t i = split + 1; ok && i < args.size(); ++i)
        ok = Act(s, args[i]);
    DWORD code = 999;
    if (WaitFor([&] { return Ended(s); })) {
        GetExitCodeProcess(s.pi.hProcess, &code);
        Say("exit %lu", (unsigned long)code);
    } else {
        Say("timeout");
        TerminateProcess(s.pi.hProcess, 1);
    }
    if (s.host)
        DestroyWindow(s.host);
    return ok && code == 0 ? 0 : 1;
}

DriverCommand config(L"config", L"PROGRAM [ARGS...] -- ACTIONS... (controls layout owner place "
                                L"state focus:ID set:ID=TEXT check:ID=N click:ID track:ID=N press:ID escape "
                                L"close msgbox about[:close] gif:PATH folder:PATH folder-cancel)",
                     Config);

}  // namespace
