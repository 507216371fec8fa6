// The bound on a picture's size: what the machine can hold now, not a fixed figure.
#pragma once
#include <cstdint>

// Whether the window's buffers for a picture of width x height pixels (the source and the work
// buffer, 3 bytes a pixel each, and the copy with rows padded to 4 bytes that the presentation
// keeps when the rows need padding) fit in half of the physical memory available at this moment.
// A buffer above 4 GiB is refused as well: the drawing interface takes 32-bit sizes.
bool PictureFits(int width, int height);

// As PictureFits, for a picture that the system's decoder reads: it holds the whole frame at
// 4 bytes a pixel beside the window's buffers, and that frame too must stay within 4 GiB.
bool SystemPictureFits(uint64_t width, uint64_t height);
