// The shrink by averaging for the sizes a photograph meets on a screen, in vector registers:
// the same means, exactly, as the general one (area_shrink.cpp) gives.
#pragma once
#include "image/area_axis.h"
#include "image/area_shrink.h"

namespace fw {

// ShrinkPart's work, when the sizes allow: false, writing nothing, when they do not (a mean's
// total of 2^14 units or more, more than 257 units a row, more than 8 source columns to a
// destination column), or when no room can be had.
bool ShrinkPartFast(const PixelRows& src, const Axis& ax, const Axis& ay, int x0, int y0, int x1,
                    int y1, unsigned char* out, size_t outStride);

}  // namespace fw
