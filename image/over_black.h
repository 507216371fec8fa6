// A decoder's rows of pixels as the program's buffers hold them: laid over black (a pixel's alpha
// scales its colour) and turned upright by the picture's orientation.
#pragma once
#include "image/exif_orientation.h"

#include <cstddef>

// The order of a decoder's colour channels; alpha, where there is one, follows them.
enum class ChannelOrder { kBlueGreenRed, kRedGreenBlue };

// Rows of a decoded picture, stride bytes apart: 4 bytes a pixel with alpha, 3 without.
struct DecodedRows {
    const unsigned char* pixels;
    size_t stride;
    bool alpha;
    ChannelOrder order;
};

// Writes rows top .. top + count - 1 of a picture storedWidth pixels wide, the first of them at
// rows.pixels, as blue, green, red at their places in the upright picture out.
void LayOverBlack(const DecodedRows& rows, int top, int count, int storedWidth,
                  const fw::Placement& at, unsigned char* out);
