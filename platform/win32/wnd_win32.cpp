/*
 * Binds Wnd objects to Win32 windows through one shared window procedure. CreateEx publishes its
 * object in g_pCreating, and the first message of the new window stores it in the window's user
 * data, where later messages find it. WM_NCDESTROY cuts that link and ends in OnNcDestroyed, after
 * which the object may be gone.
 */
#include "app.h"
#include "utf.h"
#include "wnd.h"

#include <map>
#include <utility>

namespace fw {

namespace {

// What one CreateEx call learns from the window procedure while CreateWindowEx runs.
struct Creation {
    Wnd* pWnd;
    bool destroyed;
};
// Null while no CreateEx runs; a nested call puts the outer call's record back when its window is
// made.
Creation* g_pCreating = nullptr;

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Wnd* pWnd = reinterpret_cast<Wnd*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages arrive before CreateWindowExW returns, so the handle is bound here for handlers
    // that use m_hWnd during creation.
    if (!pWnd && g_pCreating) {
        pWnd = g_pCreating->pWnd;
        pWnd->m_hWnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pWnd));
    }
    if (!pWnd)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        LRESULT result = pWnd->WindowProc(msg, wParam, lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // Must come before OnNcDestroyed, which may delete pWnd; the record itself lives on
        // CreateEx's stack and outlasts the object.
        if (g_pCreating && g_pCreating->pWnd == pWnd)
            g_pCreating->destroyed = true;
        pWnd->OnNcDestroyed();
        return result;
    }
    // Nothing of pWnd is touched after its handler: the handler may have deleted it.
    return pWnd->WindowProc(msg, wParam, lParam);
}

}  // namespace

std::string Wnd::RegisterWindowClass(UINT classStyle, int cursorResource)
{
    static std::map<std::pair<UINT, int>, std::string> registered;
    auto key = std::make_pair(classStyle, cursorResource);
    auto found = registered.find(key);
    if (found != registered.end())
        return found->second;

    // The arguments make the name unique: style 3 with cursor 101 gives "FwWnd:3:101".
    std::string name = "FwWnd:" + std::to_string(classStyle) + ":" + std::to_string(cursorResource);
    std::wstring wideName = Widen(name);
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(wc.hInstance, MAKEINTRESOURCEW(cursorResource));
    wc.lpszClassName = wideName.c_str();
    // A failure is not remembered, so the next call with these arguments tries again.
    if (!RegisterClassExW(&wc))
        return {};
    registered[key] = name;
    return name;
}

BOOL Wnd::CreateEx(DWORD exStyle, const std::string& className, DWORD style, const RECT& rect,
                   HWND parent)
{
    Creation creation = {this, false};
    Creation* pOuter = g_pCreating;
    g_pCreating = &creation;
    HWND hwnd = CreateWindowExW(exStyle, Widen(className).c_str(), L"", style, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    g_pCreating = pOuter;
    // If WM_NCDESTROY came during creation, PostNcDestroy has already run and may have deleted the
    // object; only the local record may then be read.
    if (!hwnd && !creation.destroyed)
        PostNcDestroy();
    return hwnd != nullptr;
}

LRESULT Wnd::Default(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_hWnd, msg, wParam, lParam);
}

BOOL Wnd::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return PostMessageW(m_hWnd, msg, wParam, lParam);
}

BOOL Wnd::DestroyWindow()
{
    return ::DestroyWindow(m_hWnd);
}

BOOL IsWindowHandle(HWND hwnd)
{
    return hwnd && ::IsWindow(hwnd);
}

RECT ClientRectOf(HWND hwnd)
{
    RECT rect = {0, 0, 0, 0};
    ::GetClientRect(hwnd, &rect);
    return rect;
}

}  // namespace fw
