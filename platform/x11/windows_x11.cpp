// The program's windows on X. A program window without a parent gets an X window of its own; one
// made inside another window draws straight into that window's X window, all of it, as display
// modes draw into the window a screen saver daemon gives them. Handles are X window ids, or for
// those drawn into another's X window, numbers above every X id.
#include "x11_backend.h"

#include "icon_pixels.h"
#include "surface_x11.h"
#include "system.h"
#include "wnd.h"

#include <X11/Xatom.h>
#include <map>
#include <set>
#include <unistd.h>
#include <vector>

namespace fw::x11 {

namespace {

std::map<HWND, WindowRecord> g_windows;
std::set<std::string> g_classes;
// X ids have their top three bits clear.
uintptr_t g_nextInnerHandle = uintptr_t(1) << 30;
bool g_bPaintAsked = false;   // a paint may be waiting

const long kForeignEvents = StructureNotifyMask;
const long kPaintedEvents = StructureNotifyMask | ExposureMask;
const long kHostEvents = kPaintedEvents | KeyPressMask;
const long kOwnEvents = kPaintedEvents | KeyPressMask | ButtonPressMask | PointerMotionMask |
                        EnterWindowMask | FocusChangeMask;

HWND ToHandle(uintptr_t value)
{
    return reinterpret_cast<HWND>(value);
}

std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (auto& [hwnd, rec] : g_windows)
        if (rec.parent == parent)
            children.push_back(hwnd);
    return children;
}

// What a window manager and a task list show of the program: its class, the machine and process
// it runs as, and its icon.
void SetIdentity(::Window xwin)
{
    Connection& c = X();
    XClassHint hint = {const_cast<char*>("vorlix"), const_cast<char*>("Vorlix")};
    XSetClassHint(c.dpy, xwin, &hint);
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        char* name = host;
        XTextProperty text = {};
        if (XStringListToTextProperty(&name, 1, &text)) {
            XSetWMClientMachine(c.dpy, xwin, &text);
            XFree(text.value);
        }
    }
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(c.dpy, xwin, c.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    static const std::vector<unsigned long> icon = IconCardinals(kIconFile, kIconFileSize);
    if (!icon.empty())
        XChangeProperty(c.dpy, xwin, c.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(icon.data()), int(icon.size()));
}

// An X window of the program's own, top-level; a pop-up is one no window manager handles.
::Window CreateOwnXWindow(const RECT& rect, DWORD style, long events)
{
    Connection& c = X();
    XSetWindowAttributes attrs = {};
    attrs.background_pixel = BlackPixel(c.dpy, c.screen);
    attrs.override_redirect = (style & WS_POPUP) ? True : False;
    attrs.event_mask = events;
    attrs.cursor = c.blank;
    const unsigned width = rect.right > rect.left ? unsigned(rect.right - rect.left) : 1;
    const unsigned height = rect.bottom > rect.top ? unsigned(rect.bottom - rect.top) : 1;
    const unsigned long given = CWBackPixel | CWOverrideRedirect | CWEventMask | CWCursor;
    ::Window xwin = XCreateWindow(c.dpy, c.root, rect.left, rect.top, width, height, 0,
                                  CopyFromParent, InputOutput, CopyFromParent, given, &attrs);
    SetIdentity(xwin);
    return xwin;
}

// The top-most window takes the keyboard, so that a key pressed anywhere reaches it. Another
// program's grab (a locker's) leaves it with the focus alone.
void ShowOnTop(::Window xwin, bool topmost)
{
    Connection& c = X();
    XMapRaised(c.dpy, xwin);
    if (!topmost)
        return;
    ErrorTrap trap;
    XSetInputFocus(c.dpy, xwin, RevertToParent, CurrentTime);
    XGrabKeyboard(c.dpy, xwin, False, GrabModeAsync, GrabModeAsync, CurrentTime);
}

void SetTitle(::Window xwin, const std::string& title)
{
    Connection& c = X();
    XStoreName(c.dpy, xwin, title.c_str());
    XChangeProperty(c.dpy, xwin, c.netWmName, c.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
}

}  // namespace

WindowRecord* FindWindow(HWND hwnd)
{
    auto it = g_windows.find(hwnd);
    return it == g_windows.end() ? nullptr : &it->second;
}

HWND HandleOf(::Window xwin)
{
    return ToHandle(xwin);
}

WindowRecord* WatchForeignWindow(::Window xwin)
{
    if (xwin == 0 || xwin >= (::Window(1) << 29))
        return nullptr;
    if (WindowRecord* known = FindWindow(HandleOf(xwin)))
        return known;
    Connection& c = X();
    XWindowAttributes attrs = {};
    {
        // Watched first, so that its end is reported even if it comes right after the query.
        ErrorTrap trap;
        XSelectInput(c.dpy, xwin, kForeignEvents);
        if (!XGetWindowAttributes(c.dpy, xwin, &attrs) || trap.Failed())
            return nullptr;
    }
    WindowRecord& rec = g_windows[HandleOf(xwin)];
    rec.kind = WindowRecord::kForeign;
    rec.xwin = xwin;
    rec.width = attrs.width;
    rec.height = attrs.height;
    return &rec;
}

::Window CreateHostWindow(int width, int height, const std::string& title)
{
    ::Window xwin = CreateOwnXWindow({0, 0, width, height}, 0, kHostEvents);
    Connection& c = X();
    XSetWMProtocols(c.dpy, xwin, &c.wmDeleteWindow, 1);
    SetTitle(xwin, title);
    WindowRecord& rec = g_windows[HandleOf(xwin)];
    rec.kind = WindowRecord::kHost;
    rec.xwin = xwin;
    rec.ownX = true;
    rec.width = width;
    rec.height = height;
    XMapWindow(c.dpy, xwin);
    return xwin;
}

void DestroyHandle(HWND hwnd)
{
    WindowRecord* rec = FindWindow(hwnd);
    if (!rec || rec->destroying)
        return;
    if (rec->kind == WindowRecord::kForeign) {
        // Only known as a parent: the windows drawn into it have their own ends queued.
        g_windows.erase(hwnd);
        return;
    }
    rec->destroying = true;
    Wnd* pWnd = rec->pWnd;
    if (pWnd)
        SendMessageTo(hwnd, WM_DESTROY, 0, 0);
    for (HWND child : ChildrenOf(hwnd))
        DestroyHandle(child);
    rec = FindWindow(hwnd);
    if (!rec)
        return;
    if (pWnd)
        pWnd->WindowProc(WM_NCDESTROY, 0, 0);
    ForgetHandle(hwnd);
    ReleaseSurface(*rec);
    if (rec->ownX && rec->xwin) {
        ErrorTrap trap;   // it may be gone already
        XDestroyWindow(X().dpy, rec->xwin);
    }
    g_windows.erase(hwnd);
    if (pWnd)
        pWnd->OnNcDestroyed();
}

void DestroyAllTopLevel()
{
    std::vector<HWND> ends;
    for (auto& [hwnd, rec] : g_windows) {
        const WindowRecord* parent = FindWindow(rec.parent);
        if (rec.kind == WindowRecord::kProgram && !(parent && parent->pWnd))
            ends.push_back(hwnd);
    }
    for (HWND hwnd : ends)
        PostDestroy(hwnd);
    if (ends.empty())
        PostQuit(0);
}

void ForEachOwnXWindow(const std::function<void(::Window)>& action)
{
    for (auto& [hwnd, rec] : g_windows)
        if (rec.ownX && rec.xwin)
            action(rec.xwin);
}

void MarkForPaint(WindowRecord& rec)
{
    rec.needsPaint = true;
    g_bPaintAsked = true;
}

// Looked for once per effect step: the windows are gone through only when a paint was asked.
HWND FirstToPaint()
{
    if (!g_bPaintAsked)
        return nullptr;
    for (auto& [hwnd, rec] : g_windows)
        if (rec.needsPaint && rec.xwin)
            return hwnd;
    g_bPaintAsked = false;
    return nullptr;
}

void ForEachDrawnInto(::Window xwin, const std::function<void(HWND, WindowRecord&)>& action)
{
    std::vector<HWND> found;
    for (auto& [hwnd, rec] : g_windows)
        if (rec.xwin == xwin)
            found.push_back(hwnd);
    for (HWND hwnd : found)
        if (WindowRecord* rec = FindWindow(hwnd))
            action(hwnd, *rec);
}

}  // namespace fw::x11

namespace fw {

using namespace x11;

std::string Wnd::RegisterWindowClass(UINT classStyle, int cursorResource)
{
    std::string name = "FwWnd:" + std::to_string(classStyle) + ":" + std::to_string(cursorResource);
    g_classes.insert(name);
    return name;
}

BOOL Wnd::CreateEx(DWORD exStyle, const std::string& className, DWORD style, const RECT& rect,
                   HWND parent)
{
    WindowRecord* pParent = parent ? FindWindow(parent) : nullptr;
    if (!g_classes.count(className) || (parent && !pParent)) {
        PostNcDestroy();
        return FALSE;
    }
    WindowRecord rec;
    rec.pWnd = this;
    rec.parent = parent;
    HWND hwnd;
    Connection& c = X();
    if (pParent) {
        rec.xwin = pParent->xwin;
        rec.width = pParent->width;
        rec.height = pParent->height;
        hwnd = ToHandle(g_nextInnerHandle++);
        if (pParent->kind == WindowRecord::kForeign) {
            ErrorTrap trap;
            XSelectInput(c.dpy, rec.xwin, kPaintedEvents);
        }
    } else {
        rec.xwin = CreateOwnXWindow(rect, style, kOwnEvents);
        rec.ownX = true;
        rec.width = rect.right - rect.left;
        rec.height = rect.bottom - rect.top;
        hwnd = HandleOf(rec.xwin);
    }
    g_windows[hwnd] = std::move(rec);
    AllowHandle(hwnd);
    m_hWnd = hwnd;
    if (WindowProc(WM_CREATE, 0, 0) == -1) {
        DestroyHandle(hwnd);
        return FALSE;
    }
    WindowRecord* made = FindWindow(hwnd);
    if (made && (style & WS_VISIBLE)) {
        if (made->ownX)
            ShowOnTop(made->xwin, (exStyle & WS_EX_TOPMOST) != 0);
        MarkForPaint(*made);
    }
    return TRUE;
}

BOOL Wnd::DestroyWindow()
{
    if (!FindWindow(m_hWnd))
        return FALSE;
    DestroyHandle(m_hWnd);
    return TRUE;
}

namespace {

// A window the program knows, or one of another program's, watched from now on.
const WindowRecord* AnyWindow(HWND hwnd)
{
    const WindowRecord* rec = FindWindow(hwnd);
    return rec ? rec : WatchForeignWindow(reinterpret_cast<uintptr_t>(hwnd));
}

}  // namespace

BOOL IsWindowHandle(HWND hwnd)
{
    return AnyWindow(hwnd) != nullptr;
}

RECT ClientRectOf(HWND hwnd)
{
    const WindowRecord* rec = AnyWindow(hwnd);
    return rec ? RECT{0, 0, rec->width, rec->height} : RECT{0, 0, 0, 0};
}

}  // namespace fw
