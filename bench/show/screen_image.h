/* What the screen watchers share: a clock in milliseconds, and an image of the whole X screen
 * read through shared memory, so that a look costs the server one copy and no transfer. */
#pragma once
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <stdio.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The screen of DISPLAY and an image of it, 32 bits a pixel; null, having said why, when there
 * is none. XShmGetImage(display, root, image, 0, 0, AllPlanes) then reads the screen. */
static XImage* OpenScreenImage(const char* who, Display** display, Window* root)
{
    static XShmSegmentInfo shm;
    *display = XOpenDisplay(NULL);
    if (!*display || !XShmQueryExtension(*display)) {
        fprintf(stderr, "%s: no X display with shared memory\n", who);
        return NULL;
    }
    const int screen = DefaultScreen(*display);
    *root = RootWindow(*display, screen);
    XImage* image = XShmCreateImage(*display, DefaultVisual(*display, screen),
                                    (unsigned)DefaultDepth(*display, screen), ZPixmap, NULL, &shm,
                                    (unsigned)DisplayWidth(*display, screen),
                                    (unsigned)DisplayHeight(*display, screen));
    if (!image || image->bits_per_pixel != 32) {
        fprintf(stderr, "%s: needs a 24-bit screen\n", who);
        return NULL;
    }
    shm.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * image->height, IPC_CREAT | 0600);
    shm.shmaddr = image->data = shmat(shm.shmid, NULL, 0);
    shm.readOnly = False;
    XShmAttach(*display, &shm);
    shmctl(shm.shmid, IPC_RMID, NULL);   /* gone once both sides detach */
    return image;
}
