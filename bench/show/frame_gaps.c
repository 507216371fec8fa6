/* Watches the X screen for a while and reports the gaps between its changes: how many changes,
 * the median gap and the longest, in milliseconds. A show presents at a steady pace; its longest
 * gap is where it paused, as at a change of picture.
 *   frame_gaps SECONDS     (DISPLAY names the screen) */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>

/* Milliseconds on the monotonic clock, which setting the system time does not make jump. */
static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Folds the image into one number, eight bytes a step, so that two looks can be compared without
   keeping a second copy of the screen. */
static uint64_t Hash(const XImage* image)
{
    uint64_t h = 1469598103934665603ull;
    const uint64_t* words = (const uint64_t*)image->data;
    const size_t n = (size_t)image->bytes_per_line * image->height / 8;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ words[i]) * 1099511628211ull;
    return h;
}

/* Compares instead of subtracting: a difference of 0.4 ms would turn into 0 as an int. */
static int Compare(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: frame_gaps SECONDS\n");
        return 2;
    }
    const double length = atof(argv[1]) * 1e3;
    Display* display = XOpenDisplay(NULL);
    if (!display || !XShmQueryExtension(display)) {
        fprintf(stderr, "frame_gaps: no X display with shared memory\n");
        return 2;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    XShmSegmentInfo shm;
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen),
                                    (unsigned)DefaultDepth(display, screen), ZPixmap, NULL, &shm,
                                    (unsigned)DisplayWidth(display, screen),
                                    (unsigned)DisplayHeight(display, screen));
    if (!image) {
        fprintf(stderr, "frame_gaps: no image of the screen\n");
        return 2;
    }
    /* The segment is sized only now because bytes_per_line comes from the created image, which has
       no pixel memory until the next line. */
    shm.shmid = shmget(IPC_PRIVATE, (size_t)image->bytes_per_line * image->height, IPC_CREAT | 0600);
    shm.shmaddr = image->data = shmat(shm.shmid, NULL, 0);
    shm.readOnly = False;
    XShmAttach(display, &shm);
    /* Marked for removal while attached: the system frees the segment once the last process
       detaches, even if this one is killed. */
    shmctl(shm.shmid, IPC_RMID, NULL);

    size_t count = 0, room = 1024;
    double* gaps = malloc(room * sizeof *gaps);
    /* The first look is the baseline and counts as no change. */
    XShmGetImage(display, root, image, 0, 0, AllPlanes);
    uint64_t last = Hash(image);
    const double start = Now();
    /* Negative until a change is seen, since the first has no earlier one to measure from. Changes
       at 100, 140 and 200 ms give gaps of 40 and 60. */
    double changed = -1;
    while (Now() - start < length) {
        XShmGetImage(display, root, image, 0, 0, AllPlanes);
        const uint64_t h = Hash(image);
        /* There is no wait between looks, so reading and hashing the screen set how finely a gap
           is measured. */
        if (h == last)
            continue;
        last = h;
        const double now = Now();
        if (changed >= 0) {
            if (count == room)
                gaps = realloc(gaps, (room *= 2) * sizeof *gaps);
            gaps[count++] = now - changed;
        }
        changed = now;
    }
    if (count == 0) {
        printf("changes 0\n");
        return 1;
    }
    qsort(gaps, count, sizeof *gaps, Compare);
    /* There is one change more than there are gaps. For an even count the median is the upper
       middle one: of 10, 20, 30 and 40 it is gaps[2], 30. */
    printf("changes %zu median %.0f ms longest %.0f ms\n", count + 1, gaps[count / 2],
           gaps[count - 1]);
    return 0;
}
