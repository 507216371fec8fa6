// A PNG too large for the memory, read a row at a time through libpng and shrunk as its rows
// come, so that the memory it takes is the screen's, not the picture's.
#pragma once
#include <string>

namespace fw {

// Writes the PNG file (UTF-8 path) shrunk to width x height, neither larger than its own, into
// out as blue, green, red, rows top-first, laid over black; false, with libpng's words in
// reason, when the file is damaged or is no PNG whose rows come one at a time.
bool ReadPngShrunk(const std::string& utf8Path, unsigned char* out, int width, int height,
                   std::string& reason);

}  // namespace fw
