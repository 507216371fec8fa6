// The Wuffs peer, compiled from its single file: the first frame of a GIF file as 24-bit
// blue-green-red pixels.
#define WUFFS_IMPLEMENTATION
#define WUFFS_CONFIG__MODULES
#define WUFFS_CONFIG__MODULE__BASE
#define WUFFS_CONFIG__MODULE__GIF
#define WUFFS_CONFIG__MODULE__LZW
#include WUFFS_SOURCE

#include "wuffs_gif.h"

#include <stdio.h>
#include <stdlib.h>

// Gives the file's bytes in a malloc'd block that the caller frees, or null when the file cannot
// be opened, is empty or is not read in full. The size has a meaning only beside a non-null
// result.
static unsigned char* ReadWholeFile(const char* path, size_t* size)
{
    FILE* f = fopen(path, "rb");
    if (f == NULL) return NULL;
    fseek(f, 0, SEEK_END);
    long length = ftell(f);
    fseek(f, 0, SEEK_SET);
    unsigned char* bytes = length > 0 ? malloc((size_t)length) : NULL;
    // The whole length is asked for as one item, so a short read counts as 0 and the block is
    // dropped.
    if (bytes != NULL && fread(bytes, (size_t)length, 1, f) != 1) {
        free(bytes);
        bytes = NULL;
    }
    fclose(f);
    *size = (size_t)length;
    return bytes;
}

// The image config comes first, since the buffers are sized from it. Width and height are written
// only on success.
unsigned char* WuffsReadGif(const char* path, int* width, int* height)
{
    size_t size = 0;
    unsigned char* file = ReadWholeFile(path, &size);
    wuffs_gif__decoder* decoder = wuffs_gif__decoder__alloc();
    // Null from the start, because the first goto reaches the frees at done before either is
    // allocated.
    unsigned char* pixels = NULL;
    unsigned char* work = NULL;
    if (file == NULL || decoder == NULL) goto done;
    wuffs_base__io_buffer src = wuffs_base__ptr_u8__reader(file, size, true);
    wuffs_base__image_config config;
    // A null repr means plain success; anything else, a suspension included, ends the read.
    if (wuffs_gif__decoder__decode_image_config(decoder, &config, &src).repr) goto done;
    uint32_t w = wuffs_base__pixel_config__width(&config.pixcfg);
    uint32_t h = wuffs_base__pixel_config__height(&config.pixcfg);
    // Asks for three bytes a pixel in place of the decoder's own format, rows unpadded: 5 pixels
    // take 15 bytes.
    wuffs_base__pixel_config__set(&config.pixcfg, WUFFS_BASE__PIXEL_FORMAT__BGR,
                                  WUFFS_BASE__PIXEL_SUBSAMPLING__NONE, w, h);
    pixels = malloc((size_t)w * h * 3);
    uint64_t workLength = wuffs_gif__decoder__workbuf_len(decoder).max_incl;
    // malloc(0) may give null, which the test below would take for a failure.
    work = malloc(workLength ? (size_t)workLength : 1);
    wuffs_base__pixel_buffer buffer;
    if (pixels == NULL || work == NULL ||
        wuffs_base__pixel_buffer__set_from_slice(
            &buffer, &config.pixcfg, wuffs_base__make_slice_u8(pixels, (size_t)w * h * 3)).repr ||
        wuffs_gif__decoder__decode_frame(decoder, &buffer, &src, WUFFS_BASE__PIXEL_BLEND__SRC,
                                         wuffs_base__make_slice_u8(work, (size_t)workLength),
                                         NULL).repr) {
        // done returns pixels without freeing it, so a failed decode must free and null it here.
        free(pixels);
        pixels = NULL;
        goto done;
    }
    *width = (int)w;
    *height = (int)h;
done:
    free(work);
    free(decoder);
    free(file);
    return pixels;
}
