// Enlarging a picture once, when it is placed, so that a photograph stays smooth: each pixel is
// the bilinear blend of the four source pixels around its centre.
#pragma once
#include <memory>

// The width x height picture (3-byte pixels, rows packed, in either order) enlarged to
// newWidth x newHeight, neither side smaller than the picture's; null when no memory can be had.
std::unique_ptr<unsigned char[]> EnlargePicture(const unsigned char* pixels, int width, int height,
                                                int newWidth, int newHeight);
