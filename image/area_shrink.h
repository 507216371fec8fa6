// Shrinking a picture by averaging: each destination pixel is the mean of the source area it
// covers, the source pixels it covers only in part weighted by their share. A part of the
// destination is made from the whole source around it, so it is exactly what the whole gives.
#pragma once
#include "platform/dc.h"

#include <cstddef>

namespace fw {

// Rows of 3-byte pixels, stride bytes apart, in the bitmap's own order.
struct PixelRows {
    const unsigned char* bits;
    int width;
    int height;
    size_t stride;
};

// Columns x0 .. x1 - 1 and rows y0 .. y1 - 1 of src shrunk to dstWidth x dstHeight (neither
// larger than the source's, the part inside them) into out, rows outStride bytes apart; false,
// writing nothing, when the size is not a shrink or no room for the sums can be had.
bool ShrinkPart(const PixelRows& src, int dstWidth, int dstHeight, int x0, int y0, int x1, int y1,
                unsigned char* out, size_t outStride);

// Room for a draw's shrunk or scaled pixels, at least bytes, kept for the next draw (drawing
// happens on the window's thread only); null when none can be had.
unsigned char* DrawRoom(size_t bytes);

// The visible part of a draw of the part src of a bottom-up bitmap (rows stride bytes apart)
// shrunk to dest: its rows outStride bytes apart, the bottom one first, in the room above. Null
// when no room can be had or the size is not a shrink.
const unsigned char* ShrinkVisible(const unsigned char* bits, int stride, const DibRect& src,
                                   const RECT& dest, const RECT& visible, size_t outStride);

}  // namespace fw
