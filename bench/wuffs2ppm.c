// wuffs2ppm IN.gif OUT.ppm: gif2ppm's work done by Wuffs, to time the two as whole processes.
#include "wuffs_gif.h"

#include <stdio.h>
#include <stdlib.h>

// Decodes the whole picture first, then writes it row by row through a small buffer. Exit status 2
// means wrong usage, 1 a failed read or output.
int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: wuffs2ppm IN.gif OUT.ppm\n");
        return 2;
    }
    int width = 0, height = 0;
    unsigned char* bgr = WuffsReadGif(argv[1], &width, &height);
    if (bgr == NULL) {
        fprintf(stderr, "Wuffs could not read %s\n", argv[1]);
        return 1;
    }
    FILE* out = fopen(argv[2], "wb");
    if (out == NULL) return 1;
    fprintf(out, "P6\n%d %d\n255\n", width, height);
    const size_t rowBytes = (size_t)width * 3;
    unsigned char* row = malloc(rowBytes);
    for (int y = 0; y < height && row != NULL; ++y) {
        const unsigned char* src = bgr + (size_t)y * rowBytes;
        for (size_t i = 0; i < rowBytes; i += 3) {
            // The decoded pixels have blue first and PPM wants red first: 10 20 30 is written as
            // 30 20 10.
            row[i] = src[i + 2];
            row[i + 1] = src[i + 1];
            row[i + 2] = src[i];
        }
        fwrite(row, 1, rowBytes, out);
    }
    free(row);
    free(bgr);
    // Buffered output may fail only when flushed, so fclose decides the status.
    return fclose(out) == 0 ? 0 : 1;
}
