// DecodeRaster: the fast decoder for settled codes, the careful one for the rest, and the
// indices placed a window at a time.
#include "image/gif_decoder.h"

#include "image/lzw_state.h"

namespace {

LzwState g_decoder;   // fixed storage: decoding allocates nothing

// Gathers more data while less is left than a window's worth of rounds of the fast decoder.
constexpr uint64_t kGatherBelow = 24 * uint64_t(kLzwWindow);

void Decode(LzwState& s)
{
    for (;;) {
        if (uint64_t(s.pending) >= s.placement.left) return;   // the picture is full
        if (s.pending >= kLzwWindow) {
            PlacePending(s);
            continue;
        }
        if (!s.data.ended && BitsLeft(s.data) < kGatherBelow) GatherSubBlocks(s.data);
        if (DecodeFast(s) && !DecodeOneCode(s)) return;
    }
}

}  // namespace

int DecodeRaster(std::FILE* file, unsigned char* buffer, int width, int height,
                 const unsigned char* colourTable, BOOL interlaced)
{
    const int minCodeSize = std::fgetc(file);
    if (minCodeSize == EOF) return 0;
    // Larger sizes leave no room for codes within 12 bits and 4096 entries.
    if (minCodeSize > kLzwMaxBits - 1) return 0;
    if (buffer == nullptr || width <= 0 || height <= 0) return 1;

    LzwState& s = g_decoder;
    StartGifData(s.data, file);
    StartLzw(s, minCodeSize);
    // First codes, read one bit wider than literals, are indices as they stand below 256.
    const int colours = minCodeSize < 8 ? 2 << minCodeSize : 256;
    StartPlacement(s.placement, buffer, width, height, colourTable, colours, interlaced != FALSE);
    Decode(s);
    PlacePending(s);
    PlaceBlack(s.placement, s.placement.left);   // what the data did not reach
    return 1;
}
