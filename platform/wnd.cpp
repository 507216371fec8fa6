/*
 * The part of Wnd that needs no system call of its own: default handling, queries passed to the
 * backend, and a window's end.
 */
#include "wnd.h"

#include "app.h"
#include "system.h"

namespace fw {

void Wnd::OnNcDestroyed()
{
    // The main window's end is the program's end.
    App* pApp = App::Get();
    if (pApp && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = nullptr;
        PostQuit(0);
    }
    // Cleared before PostNcDestroy, since an override may delete the object there.
    m_hWnd = nullptr;
    PostNcDestroy();
}

LRESULT Wnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Default(msg, wParam, lParam);
}

BOOL Wnd::IsWindow() const
{
    return IsWindowHandle(m_hWnd);
}

RECT Wnd::GetClientRect() const
{
    return ClientRectOf(m_hWnd);
}

}  // namespace fw
