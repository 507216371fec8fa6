/*
 * Runs modal dialogs from resource templates and gives their controls UTF-8 text, checks and
 * trackbar values. DoModal hands the object to DialogProc through the creation parameter;
 * DialogProc stores it with the window and turns button clicks into the object's virtual-style
 * handlers. The item methods work through m_hWnd, which is set just before OnInitDialog and
 * cleared when DoModal returns.
 */
#include "app.h"
#include "dialog.h"
#include "dialog_placement.h"
#include "utf.h"

namespace fw {

namespace {

RECT WorkAreaOf(HMONITOR monitor)
{
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    // When the monitor cannot be queried, the primary monitor's work area is written into the same
    // field.
    if (!GetMonitorInfoW(monitor, &info))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
    return info.rcWork;
}

// On a visible owner, within the owner's monitor; otherwise on the work area of the monitor
// that holds the pointer.
void Centre(HWND hwnd)
{
    RECT dialog = {};
    GetWindowRect(hwnd, &dialog);
    HWND owner = GetWindow(hwnd, GW_OWNER);
    RECT centreOn = {}, workArea = {};
    // A minimised window's rectangle lies off the screen, so such an owner is passed over like a
    // hidden one.
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetWindowRect(owner, &centreOn);
        workArea = WorkAreaOf(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST));
    } else {
        POINT pointer = {};
        GetCursorPos(&pointer);
        workArea = centreOn = WorkAreaOf(MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY));
    }
    RECT r = CentredRect(dialog.right - dialog.left, dialog.bottom - dialog.top, centreOn, workArea);
    SetWindowPos(hwnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL InitDialog(HWND hwnd, Dialog* pDlg)
{
    // Set before OnInitDialog, whose item calls need the handle.
    pDlg->m_hWnd = hwnd;
    RECT before = {}, after = {};
    GetWindowRect(hwnd, &before);
    BOOL result = pDlg->OnInitDialog();
    GetWindowRect(hwnd, &after);
    // A handler that moved or resized the window has placed it itself, so only an unchanged
    // rectangle is centred.
    if (EqualRect(&before, &after))
        Centre(hwnd);
    return result;
}

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        return InitDialog(hwnd, reinterpret_cast<Dialog*>(lParam));
    }
    Dialog* pDlg = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    // Some messages arrive before WM_INITDIALOG, while the stored pointer is still null. FALSE
    // leaves a message to the system's default handling.
    if (!pDlg || msg != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    // Enter and Esc arrive as these two commands as well, even in a template without such buttons.
    case IDOK:
        pDlg->OnOK();
        return TRUE;
    case IDCANCEL:
        pDlg->OnCancel();
        return TRUE;
    default:
        return pDlg->OnCommand(LOWORD(wParam));
    }
}

bool IsEdit(HWND hwnd)
{
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    return lstrcmpiW(name, L"Edit") == 0;
}

}  // namespace

// Blocks until EndDialog gives the result; the system's -1 for a dialog it could not create is
// passed on.
int Dialog::DoModal()
{
    INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId),
                                     m_hParent, DialogProc, reinterpret_cast<LPARAM>(this));
    m_hWnd = nullptr;
    return (int)result;
}

void Dialog::EndDialog(int result)
{
    ::EndDialog(m_hWnd, result);
}

bool Dialog::HasItem(int id) const
{
    return GetDlgItem(m_hWnd, id) != nullptr;
}

// Gives an empty string for an absent item as well as for an empty one; HasItem tells them apart.
std::string Dialog::GetItemText(int id) const
{
    HWND item = GetDlgItem(m_hWnd, id);
    if (!item)
        return {};
    // One more than the length, for the terminating zero: "abc" needs 4, the call returns 3, and
    // the resize drops the zero.
    std::wstring text(GetWindowTextLengthW(item) + 1, L'\0');
    int n = GetWindowTextW(item, text.data(), (int)text.size());
    text.resize(n > 0 ? n : 0);
    return Narrow(text);
}

void Dialog::SetItemText(int id, const std::string& text)
{
    SetDlgItemTextW(m_hWnd, id, Widen(text).c_str());
}

int Dialog::GetCheck(int id) const
{
    return (int)SendDlgItemMessageW(m_hWnd, id, BM_GETCHECK, 0, 0);
}

void Dialog::SetCheck(int id, int state)
{
    SendDlgItemMessageW(m_hWnd, id, BM_SETCHECK, (WPARAM)state, 0);
}

void Dialog::FocusItem(int id)
{
    HWND item = GetDlgItem(m_hWnd, id);
    if (!item)
        return;
    // Unlike a bare SetFocus, this message also keeps the default button's state right; TRUE says
    // that wParam is a window handle.
    SendMessageW(m_hWnd, WM_NEXTDLGCTL, (WPARAM)item, TRUE);
    if (IsEdit(item))
        SendMessageW(item, EM_SETSEL, 0, -1);
}

void Dialog::TrackbarSetRangeMin(int id, int min)
{
    SendDlgItemMessageW(m_hWnd, id, TBM_SETRANGEMIN, TRUE, min);
}

void Dialog::TrackbarSetRangeMax(int id, int max)
{
    SendDlgItemMessageW(m_hWnd, id, TBM_SETRANGEMAX, TRUE, max);
}

// The control limits the position to its current range, so set the range first.
void Dialog::TrackbarSetPos(int id, int pos)
{
    SendDlgItemMessageW(m_hWnd, id, TBM_SETPOS, TRUE, pos);
}

int Dialog::TrackbarGetPos(int id) const
{
    return (int)SendDlgItemMessageW(m_hWnd, id, TBM_GETPOS, 0, 0);
}

void Dialog::TrackbarSetTicFreq(int id, int freq)
{
    SendDlgItemMessageW(m_hWnd, id, TBM_SETTICFREQ, freq, 0);
}

void Dialog::ShowMessage(const std::string& text)
{
    App* pApp = App::Get();
    std::wstring caption = Widen(pApp ? pApp->m_strAppName : std::string());
    MessageBoxW(m_hWnd, Widen(text).c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

std::string LoadText(UINT id, const std::string& fallback)
{
    const wchar_t* text = nullptr;
    // With a zero length the call gives a pointer to the resource's own, unterminated text.
    int n = LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&text), 0);
    // Zero covers both an absent and an empty string. The length n must go with the pointer, as no
    // zero ends the text.
    if (n <= 0 || !text)
        return fallback;
    return Narrow(std::wstring(text, n));
}

}  // namespace fw
