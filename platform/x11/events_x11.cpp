// X events turned into the window messages the program handles: exposure into a paint, input on
// the program's own windows into keys, buttons and movements, a lost focus into deactivation,
// and the end of an X window into the destruction of the windows drawn into it.
#include "x11_backend.h"

#include <X11/keysym.h>

namespace fw::x11 {

namespace {

LPARAM Position(int x, int y)
{
    return MAKELPARAM(x, y);
}

// The program's own X window that received the event, or null.
WindowRecord* OwnProgramWindow(::Window xwin, HWND& hwnd)
{
    hwnd = HandleOf(xwin);
    WindowRecord* rec = FindWindow(hwnd);
    return rec && rec->kind == WindowRecord::kProgram && rec->ownX ? rec : nullptr;
}

void Exposed(HWND, WindowRecord& rec)
{
    if (rec.pWnd)
        MarkForPaint(rec);
}

// The X window is gone: what only knew of it goes, and the program windows drawn into it are
// destroyed as the system destroys a child with its parent.
void Gone(HWND hwnd, WindowRecord& rec)
{
    rec.xwin = 0;
    if (rec.kind == WindowRecord::kForeign)
        DestroyHandle(hwnd);
    else
        PostDestroy(hwnd);
}

void Resized(::Window xwin, int width, int height)
{
    ForEachDrawnInto(xwin, [width, height](HWND, WindowRecord& rec) {
        if (rec.width == width && rec.height == height)
            return;
        rec.width = width;
        rec.height = height;
        if (rec.pWnd)
            MarkForPaint(rec);   // the class redraws the whole window on a new size
    });
}

void KeyPressed(XKeyEvent& ev)
{
    const HWND hwnd = HandleOf(ev.window);
    WindowRecord* rec = FindWindow(hwnd);
    if (!rec)
        return;
    const KeySym key = XLookupKeysym(&ev, 0);
    if (rec->kind == WindowRecord::kHost) {
        if (key == XK_q || key == XK_Escape)
            PostDestroy(hwnd);
    } else if (rec->kind == WindowRecord::kProgram && rec->ownX) {
        Post(hwnd, (ev.state & Mod1Mask) ? WM_SYSKEYDOWN : WM_KEYDOWN, WPARAM(key), 0);
    }
}

void ButtonPressed(XButtonEvent& ev)
{
    static const UINT kButtons[] = {WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN};
    HWND hwnd;
    if (OwnProgramWindow(ev.window, hwnd) && ev.button >= Button1 && ev.button <= Button3)
        Post(hwnd, kButtons[ev.button - Button1], 0, Position(ev.x, ev.y));
}

// The pointer's position, as the system reports it when a window appears under it and whenever
// it moves.
void PointerAt(::Window xwin, int x, int y)
{
    HWND hwnd;
    if (OwnProgramWindow(xwin, hwnd))
        Post(hwnd, WM_MOUSEMOVE, 0, Position(x, y));
}

// Focus that goes to another window, not to a part of this one and not for a grab, is another
// application becoming active.
void FocusChanged(XFocusChangeEvent& ev)
{
    HWND hwnd;
    WindowRecord* rec = OwnProgramWindow(ev.window, hwnd);
    if (!rec || (ev.mode != NotifyNormal && ev.mode != NotifyWhileGrabbed) ||
        ev.detail == NotifyPointer || ev.detail == NotifyInferior)
        return;
    if (ev.type == FocusIn)
        rec->focused = true;
    else if (rec->focused)
        Post(hwnd, WM_ACTIVATE, WA_INACTIVE, 0);
}

void ClientMessageArrived(XClientMessageEvent& ev)
{
    const HWND hwnd = HandleOf(ev.window);
    WindowRecord* rec = FindWindow(hwnd);
    if (rec && rec->kind == WindowRecord::kHost && ev.message_type == X().wmProtocols &&
        ev.format == 32 && Atom(ev.data.l[0]) == X().wmDeleteWindow)
        PostDestroy(hwnd);
}

}  // namespace

void OnXEvent(XEvent& ev)
{
    switch (ev.type) {
    case Expose:
        ForEachDrawnInto(ev.xexpose.window, Exposed);
        break;
    case ConfigureNotify:
        Resized(ev.xconfigure.window, ev.xconfigure.width, ev.xconfigure.height);
        break;
    case DestroyNotify:
        ForEachDrawnInto(ev.xdestroywindow.window, Gone);
        break;
    case KeyPress:
        KeyPressed(ev.xkey);
        break;
    case ButtonPress:
        ButtonPressed(ev.xbutton);
        break;
    case MotionNotify:
        PointerAt(ev.xmotion.window, ev.xmotion.x, ev.xmotion.y);
        break;
    case EnterNotify:
        PointerAt(ev.xcrossing.window, ev.xcrossing.x, ev.xcrossing.y);
        break;
    case FocusIn:
    case FocusOut:
        FocusChanged(ev.xfocus);
        break;
    case ClientMessage:
        ClientMessageArrived(ev.xclient);
        break;
    default:
        break;
    }
}

}  // namespace fw::x11
