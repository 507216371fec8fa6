// What a window does with a message its class leaves alone, where no window system does it for
// us: in the X11 program and the tests' stand-in.
#include "system.h"
#include "wnd.h"

namespace fw {

LRESULT Wnd::Default(UINT msg, WPARAM wParam, LPARAM)
{
    switch (msg) {
    case WM_SYSCOMMAND:
        // The low four bits are the system's own; the close command asks the window to close.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageTo(m_hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    default:
        return 0;
    }
}

}  // namespace fw
