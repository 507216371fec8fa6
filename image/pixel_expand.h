// Pixels of three bytes (blue, green, red) widened to words of four, the fourth byte the fill's:
// the form of an X server's 24-bit-deep images on this machine.
#pragma once
#include <cstdint>

namespace fw {

// out[i] = fill | blue | green << 8 | red << 16, in the widest vectors the processor has.
void ExpandBgr(const unsigned char* bgr, uint32_t* out, int count, uint32_t fill);

// The vector paths: each widens the first pixels it can (a whole number of its blocks, no load
// past the last pixel) and says how many. They do nothing where not built for the processor.
int ExpandBgrSsse3(const unsigned char* bgr, uint32_t* out, int count, uint32_t fill);
int ExpandBgrAvx2(const unsigned char* bgr, uint32_t* out, int count, uint32_t fill);

}  // namespace fw
