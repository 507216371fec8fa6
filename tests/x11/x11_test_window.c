/* What the end-to-end tests need of X beyond xdotool:
 *   x11_test_window make W H [32]  a red W x H window at the top left (of 32 bits, with alpha, as
 *                               a compositing desktop's); prints its id, then keeps it until the
 *                               program is ended
 *   x11_test_window close ID    asks the window to close, as a window manager's close box does
 *   x11_test_window destroy ID  destroys the window, as its owner ending would
 *   x11_test_window pixel ID X Y  prints the window's pixel there as the server holds it, in hex */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int make(Display* dpy, unsigned width, unsigned height, int alpha)
{
    int screen = DefaultScreen(dpy);
    Window root = RootWindow(dpy, screen);
    XSetWindowAttributes attrs;
    memset(&attrs, 0, sizeof attrs);
    attrs.background_pixel = alpha ? 0xFFFF0000 : 0xFF0000;
    attrs.override_redirect = True;
    unsigned long mask = CWBackPixel | CWOverrideRedirect;
    XVisualInfo info;
    int depth = CopyFromParent;
    Visual* visual = CopyFromParent;
    if (alpha) {
        if (!XMatchVisualInfo(dpy, screen, 32, TrueColor, &info)) {
            fprintf(stderr, "x11_test_window: no 32-bit visual\n");
            return 1;
        }
        depth = 32;
        visual = info.visual;
        attrs.colormap = XCreateColormap(dpy, root, visual, AllocNone);
        mask |= CWColormap | CWBorderPixel;
    }
    Window w = XCreateWindow(dpy, root, 0, 0, width, height, 0, depth, InputOutput, visual, mask,
                             &attrs);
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
    if ((argc == 4 || argc == 5) && strcmp(argv[1], "make") == 0)
        return make(dpy, (unsigned)atoi(argv[2]), (unsigned)atoi(argv[3]),
                     argc == 5 && strcmp(argv[4], "32") == 0);
    if (argc == 3 && strcmp(argv[1], "close") == 0)
        return close_window(dpy, strtoul(argv[2], NULL, 0));
    if (argc == 3 && strcmp(argv[1], "destroy") == 0) {
        XDestroyWindow(dpy, strtoul(argv[2], NULL, 0));
        XSync(dpy, False);
        return 0;
    }
    if (argc == 5 && strcmp(argv[1], "pixel") == 0) {
        XImage* image = XGetImage(dpy, strtoul(argv[2], NULL, 0), atoi(argv[3]), atoi(argv[4]), 1,
                                  1, AllPlanes, ZPixmap);
        if (!image)
            return 1;
        printf("0x%08lx\n", XGetPixel(image, 0, 0));
        XDestroyImage(image);
        return 0;
    }
    fprintf(stderr, "usage: x11_test_window make W H [32] | close ID | destroy ID | pixel ID X Y\n");
    return 2;
}
