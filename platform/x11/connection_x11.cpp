/*
 * Opens the X connection that X() hands out and decides what becomes of X errors. Connect must
 * succeed before an ErrorTrap or UnsupportedVisual is used, since both work on the open display.
 * Traps nest as a stack headed by g_pTrap, and OnXError marks only the innermost.
 */
#include "x11_backend.h"

namespace fw::x11 {

namespace {

Connection g_connection;
ErrorTrap* g_pTrap = nullptr;

Cursor MakeBlankCursor(::Display* dpy, ::Window root)
{
    static const char kNoBits[1] = {0};
    Pixmap empty = XCreateBitmapFromData(dpy, root, kNoBits, 1, 1);
    XColor black = {};
    // The one bitmap serves as shape and mask; its single bit is 0, so the mask lets no pixel
    // show.
    Cursor cursor = XCreatePixmapCursor(dpy, empty, empty, &black, &black, 0, 0);
    XFreePixmap(dpy, empty);
    return cursor;
}

}  // namespace

// Windows of other programs may go at any moment, and a request on one that is gone must not end
// the show: errors are counted by the trap that is set, and otherwise dropped.
int OnXError(::Display*, XErrorEvent*)
{
    if (g_pTrap)
        g_pTrap->m_bFailed = true;
    return 0;
}

ErrorTrap::ErrorTrap() : m_pOuter(g_pTrap)
{
    g_pTrap = this;
}

ErrorTrap::~ErrorTrap()
{
    // Errors arrive some time after their requests: the sync brings them in while this trap is
    // still set, before the outer one takes over.
    XSync(g_connection.dpy, False);
    g_pTrap = m_pOuter;
    // A failure in here counts for the enclosing trap too.
    if (m_bFailed && m_pOuter)
        m_pOuter->m_bFailed = true;
}

bool ErrorTrap::Failed()
{
    XSync(g_connection.dpy, False);
    return m_bFailed;
}

Connection& X()
{
    return g_connection;
}

bool Connect(const char* name)
{
    Connection& c = g_connection;
    c.dpy = XOpenDisplay(name);
    if (!c.dpy)
        return false;
    XSetErrorHandler(OnXError);
    c.screen = DefaultScreen(c.dpy);
    c.root = RootWindow(c.dpy, c.screen);
    c.wmProtocols = XInternAtom(c.dpy, "WM_PROTOCOLS", False);
    c.wmDeleteWindow = XInternAtom(c.dpy, "WM_DELETE_WINDOW", False);
    c.netWmName = XInternAtom(c.dpy, "_NET_WM_NAME", False);
    c.utf8String = XInternAtom(c.dpy, "UTF8_STRING", False);
    c.netWmPid = XInternAtom(c.dpy, "_NET_WM_PID", False);
    c.netWmIcon = XInternAtom(c.dpy, "_NET_WM_ICON", False);
    c.shm = XShmQueryExtension(c.dpy);
    c.blank = MakeBlankCursor(c.dpy, c.root);
    return true;
}

std::string UnsupportedVisual()
{
    Connection& c = g_connection;
    const Visual* visual = DefaultVisual(c.dpy, c.screen);
    if (visual->c_class == TrueColor || visual->c_class == DirectColor)
        return {};
    // Indexed by the X visual class, 0 to 3: class 3 at depth 8 reads "8-bit PseudoColor".
    static const char* const kClasses[] = {"StaticGray", "GrayScale", "StaticColor",
                                           "PseudoColor"};
    const int depth = DefaultDepth(c.dpy, c.screen);
    return "the display's " + std::to_string(depth) + "-bit " +
           (visual->c_class >= 0 && visual->c_class < 4 ? kClasses[visual->c_class] : "") +
           " visual has a colour map; the show needs TrueColor (a display of 15 bits or more)";
}

}  // namespace fw::x11
