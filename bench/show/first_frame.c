/* Starts a command and watches the X screen until something other than black shows on it:
 * prints the milliseconds from the start to that first frame.
 *   first_frame COMMAND [ARG...]     (DISPLAY names the screen; it must start black) */
#include "screen_image.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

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
    Display* display;
    Window root;
    XImage* image = OpenScreenImage("first_frame", &display, &root);
    if (!image)
        return 2;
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
