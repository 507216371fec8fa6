// What the files of the X11 backend share: the connection, the program's windows and the X
// windows they draw into, and the message queue. Only the backend includes this.
#pragma once
#include "sys.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <functional>
#include <memory>
#include <string>

namespace fw {
class Wnd;
}

namespace fw::x11 {

struct Surface;

struct Connection {
    ::Display* dpy = nullptr;
    int screen = 0;
    ::Window root = 0;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom netWmPid = 0;
    Atom netWmIcon = 0;
    bool shm = false;        // the server has the shared-memory extension
    Cursor blank = 0;        // the program's one cursor, which is transparent
};

// Opens the display (null: $DISPLAY); false when it cannot be opened. Errors of requests on
// windows that are gone no longer end the program.
bool Connect(const char* name);
Connection& X();
// Why the show cannot be drawn on the display's default visual (one of a colour map, as an 8-bit
// PseudoColor display has); empty when it can.
std::string UnsupportedVisual();

// The errors of the requests made while it lives are caught instead of reported.
class ErrorTrap {
public:
    ErrorTrap();
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;
    // Waits for the server to answer the requests so far; whether any of them failed.
    bool Failed();

private:
    ErrorTrap* m_pOuter;
    bool m_bFailed = false;
    friend int OnXError(::Display*, XErrorEvent*);
};

// One window as the program knows it. A program window (pWnd set) made without a parent is an
// X window of its own; one made inside another window draws straight into that window's X
// window and covers all of it. Windows of other programs, and the backend's own top-level
// window for a run without options, are known only as parents.
struct WindowRecord {
    enum Kind { kProgram, kForeign, kHost } kind = kProgram;
    Wnd* pWnd = nullptr;
    HWND parent = nullptr;
    ::Window xwin = 0;       // the X window drawn into
    bool ownX = false;       // xwin was made for this record and goes with it
    int width = 0;           // of xwin
    int height = 0;
    bool needsPaint = false;
    bool focused = false;    // an own X window has had the keyboard focus
    bool destroying = false;
    std::unique_ptr<Surface> surface;
};

WindowRecord* FindWindow(HWND hwnd);
HWND HandleOf(::Window xwin);
// A window of another program by its X id, watched from now on; null when there is none.
WindowRecord* WatchForeignWindow(::Window xwin);
// The top-level window the backend makes for a run without options (HandleOf gives its handle).
::Window CreateHostWindow(int width, int height, const std::string& title);

// Window life, run by the message pump.
void DestroyHandle(HWND hwnd);
void OnXEvent(XEvent& ev);
// Runs the action for every window drawn into the X window, the window itself among them.
void ForEachDrawnInto(::Window xwin, const std::function<void(HWND, WindowRecord&)>& action);
// Every X window made for the program's windows.
void ForEachOwnXWindow(const std::function<void(::Window)>& action);
// A program window waiting for its paint, or null; MarkForPaint asks for one.
HWND FirstToPaint();
void MarkForPaint(WindowRecord& rec);
// The program windows without a program parent: what an end by signal destroys.
void DestroyAllTopLevel();
// The surface of a program window, released with the window.
Surface* SurfaceOf(WindowRecord& rec);
void ReleaseSurface(WindowRecord& rec);

// The queue. Input is queued by OnXEvent; Post and WakeWindowThread may be called from any
// thread, the wake ending the window thread's wait for messages. Post queues nothing, and says
// so, for a window that messages may not be posted to.
bool Post(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostDestroy(HWND hwnd);
void WakeWindowThread();
// The windows messages may be posted to: a program window's from its making to its end.
void AllowHandle(HWND hwnd);
void ForgetHandle(HWND hwnd);

// The end by SIGTERM, SIGINT or SIGHUP: the program's windows are destroyed, as if closed.
void CatchEndSignals();

}  // namespace fw::x11
