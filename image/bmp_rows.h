// An uncompressed 24-bit BMP too large for the memory, read a row at a time straight from its
// file and shrunk as its rows come (row_shrink.h), so that the memory it takes is the screen's.
#pragma once
#include <string>

// Writes the BMP file (UTF-8 path) shrunk to width x height, neither larger than its own, into
// out as blue, green, red, rows top-first; false, with the reason, when the file is no such BMP,
// or is cut short or cannot be read.
bool ReadBmpShrunk(const std::string& utf8Path, unsigned char* out, int width, int height,
                   std::string& reason);
