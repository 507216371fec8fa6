/*
 * Runs the show over the whole virtual screen and ends it on user input or loss of activation.
 * Keys, mouse buttons and real mouse movement go through Dismiss, which also stops the running
 * effect; deactivation only posts the close. Messages without a case here go to the base class.
 */
#include "full_screen_wnd.h"

#include "platform/monitors.h"
#include "platform/system.h"

CFullScreenSaverWnd::CFullScreenSaverWnd() : CSaverWnd(TRUE)
{
    m_ptFirstMouse = {-1, -1};
}

// The window covers the virtual screen, so its client coordinates are the screen's moved by the
// virtual screen's origin.
BOOL CFullScreenSaverWnd::CreateFullScreen()
{
    const RECT rect = fw::VirtualScreenRect();
    for (RECT monitor : fw::MonitorRects()) {
        // With a virtual screen starting at -1920, a monitor from -1920 to 0 becomes 0 to 1920.
        monitor.left -= rect.left;
        monitor.right -= rect.left;
        monitor.top -= rect.top;
        monitor.bottom -= rect.top;
        m_monitorAreas.push_back(monitor);
    }
    return Create(WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, rect, nullptr, 0, nullptr);
}

std::vector<RECT> CFullScreenSaverWnd::PresentAreas() const
{
    if (m_monitorAreas.empty())
        return CSaverWnd::PresentAreas();
    return m_monitorAreas;
}

LRESULT CFullScreenSaverWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SYSCOMMAND:
        return OnSysCommand(wParam, lParam);
    case WM_DESTROY:
        // Set here too, since the window can be destroyed without Dismiss having run.
        SetStop(TRUE);
        return CSaverWnd::WindowProc(msg, wParam, lParam);
    case WM_SETCURSOR:
        fw::HideCursor();
        return TRUE;
    case WM_NCACTIVATE:
        // FALSE asks the system not to change the window to its inactive state.
        if (!wParam)
            return FALSE;
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            PostMessage(WM_CLOSE, 0, 0);
        break;
    case WM_ACTIVATEAPP:
        if (!wParam)
            PostMessage(WM_CLOSE, 0, 0);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Dismiss();
        break;
    default:
        return CSaverWnd::WindowProc(msg, wParam, lParam);
    }
    return Default(msg, wParam, lParam);
}

LRESULT CFullScreenSaverWnd::OnSysCommand(WPARAM wParam, LPARAM lParam)
{
    // The system keeps the low four bits of the command for itself.
    const WPARAM command = wParam & 0xFFF0;
    // Neither command reaches Default, so no second saver is started from here.
    if (command == SC_SCREENSAVE || command == SC_CLOSE)
        return 0;
    Default(WM_SYSCOMMAND, wParam, lParam);
    return 0;
}

void CFullScreenSaverWnd::OnMouseMove(LPARAM lParam)
{
    int x = GET_X_LPARAM(lParam);
    int y = GET_Y_LPARAM(lParam);
    // The first message only records the position, since one can arrive without the mouse having
    // moved. Once {300, 200} is held, another {300, 200} is ignored and {301, 200} dismisses.
    if (m_ptFirstMouse.x == -1 && m_ptFirstMouse.y == -1)
        m_ptFirstMouse = {x, y};
    else if (x != m_ptFirstMouse.x || y != m_ptFirstMouse.y)
        Dismiss();
}

// The flag first, so the running effect stops before the close is delivered.
void CFullScreenSaverWnd::Dismiss()
{
    SetStop(TRUE);
    PostMessage(WM_CLOSE, 0, 0);
}
