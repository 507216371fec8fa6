/* Starts a command and watches the X screen until something other than black shows on it:
 * prints the milliseconds from the start to that first frame. The screen is read through
 * shared memory, so a look costs the server one copy and no transfer.
 *   first_frame COMMAND [ARG...]     (DISPLAY names the screen; it must start black) */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int AnyLit(const XImage* image)
{
    for (int y = 0; y < image->height; ++y) {
        const unsigned char* row = (const unsigned char*)image->data + (size_t)y * image->bytes_per_line;
        for (int x = 0; x < image->width * image->bits_per_pixel / 8; ++x)
            if (row[x] != 0 && (x % 4) != 3)   /* the fourth byte of a pixel is padding */
                return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: first_frame COMMAND [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display || !XShmQueryExtension(display)) {
        fprintf(stderr, "first_frame: no X display with shared memory\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    XShmSegmentInfo shm;
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen),
                                    (unsigned)DefaultDepth(display, screen), ZPixmap, NULL, &shm,
                                    (unsigned)DisplayWidth(display, screen),
                                    (unsigned)DisplayHeight(display, screen));
    if (!image || image->bits_per_pixel != 32) {
        fprintf(stderr, "first_frame: needs a 24-bit screen\n");
        return 2;
    }
    shm.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * image->height, IPC_CREAT | 0600);
    shm.shmaddr = image->data = shmat(shm.shmid, NULL, 0);
    shm.readOnly = False;
    XShmAttach(display, &shm);
    shmctl(shm.shmid, IPC_RMID, NULL);   /* gone once both sides detach */

    XShmGetImage(display, root, image, 0, 0, AllPlanes);
    if (AnyLit(image)) {
        fprintf(stderr, "first_frame: the screen is not black before the start\n");
        return 2;
    }
    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(2, 1);   /* our output is the one figure; a reader of it must not wait for the command */
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    for (;;) {
        XShmGetImage(display, root, image, 0, 0, AllPlanes);
        if (AnyLit(image))
            break;
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            fprintf(stderr, "first_frame: the command ended before anything showed\n");
            return 1;
        }
        nanosleep(&(struct timespec){0, 2000000}, NULL);   /* 2 ms between looks */
    }
    printf("%.0f\n", Now() - start);
    return 0;
}
