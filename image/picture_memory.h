// The bound on a picture's size: what the machine and the process's address space can hold now,
// not a fixed figure.
#pragma once
#include <cstdint>

// Whether the window's buffers for a picture of width x height pixels (the source and the work
// buffer, 3 bytes a pixel each, and the copy with rows padded to 4 bytes that the presentation
// keeps when the rows need padding) fit in half of the physical memory available at this moment,
// and the address space can hold each of them in one piece, with room for the rest of the show.
// A buffer above 4 GiB is refused as well: the drawing interface takes 32-bit sizes.
bool PictureFits(int width, int height);

// What the rest of the show takes beside the picture's buffers (the presentation's frames for
// the screen, the decoder's band of rows), counted as one more piece of the address space.
constexpr uint64_t kRoomForTheShow = uint64_t(64) << 20;

// As PictureFits, for a picture that the system's decoder reads, within a quarter of the memory:
// it holds the whole frame at 4 bytes a pixel beside the window's buffers, and that frame too
// must stay within 4 GiB.
bool SystemPictureFits(uint64_t width, uint64_t height);

// As SystemPictureFits, for a picture decoded shrunk to width x height, while the decoder may
// hold its whole frame of frameWidth x frameHeight (0 x 0 when that was counted already).
bool ShrunkPictureFits(int width, int height, uint64_t frameWidth, uint64_t frameHeight);
