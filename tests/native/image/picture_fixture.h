// Hand-made headers and BMP files for the tests of the pictures that are not GIF.
#pragma once
#include "gif_fixture.h"

#include <cstdint>
#include <string>

namespace picture_fixture {

using gif_fixture::Bytes;

Bytes Field(uint64_t value, size_t size, bool bigEndian);
inline Bytes Be(uint64_t value, size_t size) { return Field(value, size, true); }
inline Bytes Le(uint64_t value, size_t size) { return Field(value, size, false); }
Bytes Text(const std::string& s);

// File header and an info header of infoSize bytes (12: the old one, with 16-bit sizes) for
// 24 bits a pixel, no compression, followed by the pixel data as given.
Bytes Bmp(uint64_t infoSize, uint64_t width, uint64_t height, const Bytes& pixelData);
// A whole BMP of the pixels, given as red, green, blue, rows top-first; stored bottom-up, or
// top-first (a negative height) when asked.
Bytes Bmp24(int width, int height, const Bytes& rgb, bool storedTopFirst = false);

}  // namespace picture_fixture
