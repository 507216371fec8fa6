/* What the end-to-end tests need of X beyond xdotool:
 *   x11_test_window make W H    a red W x H window at the top left; prints its id, then keeps it
 *                               until the program is ended
 *   x11_test_window close ID    asks the window to close, as a window manager's close box does
 *   x11_test_window destroy ID  destroys the window, as its owner ending would */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int make(Display* dpy, unsigned width, unsigned height)
{
    int screen = DefaultScreen(dpy);
    XSetWindowAttributes attrs;
    memset(&attrs, 0, sizeof attrs);
    attrs.background_pixel = 0xFF0000;
    attrs.override_redirect = True;
    Window w = XCreateWindow(dpy, RootWindow(dpy, screen), 0, 0, width, height, 0, CopyFromParent,
                             InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attrs);
    XMapRaised(dpy, w);
    XSync(dpy, False);
    printf("0x%lx\n", w);
    fflush(stdout);
    for (;;)
        pause();
    return 0;
}

static int close_window(Display* dpy, Window w)
{
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XSync(dpy, False);
    return 0;
}

int main(int argc, char** argv)
{
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "x11_test_window: no display\n");
        return 1;
    }
    if (argc == 4 && strcmp(argv[1], "make") == 0)
        return make(dpy, (unsigned)atoi(argv[2]), (unsigned)atoi(argv[3]));
    if (argc == 3 && strcmp(argv[1], "close") == 0)
        return close_window(dpy, strtoul(argv[2], NULL, 0));
    if (argc == 3 && strcmp(argv[1], "destroy") == 0) {
        XDestroyWindow(dpy, strtoul(argv[2], NULL, 0));
        XSync(dpy, False);
        return 0;
    }
    fprintf(stderr, "usage: x11_test_window make W H | close ID | destroy ID\n");
    return 2;
}
