// A window object bound to one system window. Each subclass handles messages in WindowProc and
// hands everything else to Default, the system's default processing.
#pragma once
#include "sys.h"
#include <string>

namespace fw {

class Wnd {
public:
    Wnd() = default;
    virtual ~Wnd() = default;
    Wnd(const Wnd&) = delete;
    Wnd& operator=(const Wnd&) = delete;

    HWND m_hWnd = nullptr;

    // Registers a window class once per process for the given class style and cursor resource;
    // later calls with the same arguments return the same name.
    static std::string RegisterWindowClass(UINT classStyle, int cursorResource);

    // Creates the system window. On failure the object's life ends as for a destroyed window:
    // PostNcDestroy has run once when this returns FALSE.
    BOOL CreateEx(DWORD exStyle, const std::string& className, DWORD style, const RECT& rect,
                  HWND parent);

    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT msg, WPARAM wParam, LPARAM lParam);
    // Runs after the window has received its last message.
    virtual void PostNcDestroy() {}

    BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL IsWindow() const;
    RECT GetClientRect() const;
    BOOL DestroyWindow();

    // Called by the backends after WM_NCDESTROY's default processing.
    void OnNcDestroyed();
};

// Whether a handle names an existing window, and its client rectangle.
BOOL IsWindowHandle(HWND hwnd);
RECT ClientRectOf(HWND hwnd);

}  // namespace fw
