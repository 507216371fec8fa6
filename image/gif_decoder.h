// Decoding a GIF image's data into pixels: the LZW decoder and the placement of its indices.
#pragma once
#include "image/gif_data.h"
#include "image/row_placement.h"
#include "platform/sys.h"

#include <cstdio>

// Decodes the image data at the file's position into buffer (width x height pixels of
// blue, green, red; rows top-first) with the planar colour table. 1 when decoding ran, even
// if the data ended early or is damaged (the pixels it did not reach are black); 0 when the
// minimum code size is missing or above 11. Uses the module's one decoder state, so one
// decode at a time.
int DecodeRaster(std::FILE* file, unsigned char* buffer, int width, int height,
                 const unsigned char* colourTable, BOOL interlaced);
