#include "tessell_paint.h"

#include "platform/cpu_vectors.h"

#include <algorithm>
#include <cstring>
#include <emmintrin.h>   // SSE2, which every x86-64 processor has
#include <numeric>

namespace fw {

namespace {

// Paints pixels of colour c from out on. A block of a row painted whole may write past its end
// what the next block writes over: 16-byte stores five pixels apart, each five pixels and the
// first byte of a sixth, up to 15 bytes too many. A block painted alone stops at its end: then
// the 16-byte stores that fit, and a pixel at a time, four bytes and the last three.
// Little-endian, as every target is.
void Fill(unsigned char* out, size_t pixels, uint32_t c, bool alone)
{
    const uint64_t thrice = 1 | 1ull << 24 | 1ull << 48;   // c, c, and the first 2 bytes of c
    const uint64_t low = c * thrice;
    const uint64_t high = ((c >> 16) | ((c << 8) & 0xFFFF00u)) * thrice;   // from c's third byte
    const __m128i five = _mm_set_epi64x((long long)high, (long long)low);
    const size_t n = pixels * 3;
    size_t o = 0;
    for (; o < n && (!alone || o + 16 <= n); o += 15)
        _mm_storeu_si128((__m128i*)(out + o), five);
    if (o >= n)
        return;
    for (; o + 3 < n; o += 3)
        std::memcpy(out + o, &c, 4);
    std::memcpy(out + o, &c, 3);
}

}  // namespace

// One pixel wide, 16 bytes would take six colours: such blocks are left to the fill.
BlockPattern::BlockPattern(int width) : block(width)
{
    if (block < 2 || block > kWidest)
        return;
    // The bytes and the colours line up again after lcm(3 * block, 16) bytes; twice that, so
    // that the windows pair up for 32-byte registers.
    const int g = std::gcd(3 * block, 16);
    windows = 2 * (3 * block / g);
    colours = 2 * (16 / g);
    int colour = 0, pixel = 0, channel = 0;   // of the byte in hand
    for (int k = 0; k < windows; ++k) {
        first[k] = (uint8_t)colour;
        for (int i = 0; i < 16; ++i) {
            shuffle[k][i] = (uint8_t)(4 * (colour - first[k]) + channel);
            if (++channel == 3) {
                channel = 0;
                if (++pixel == block) {
                    pixel = 0;
                    ++colour;
                }
            }
        }
    }
}

void PaintBlocks(const BlockPattern& pattern, const uint32_t* colours, int pixels,
                 unsigned char* out)
{
    if (pixels <= 0)
        return;
    const int count = (pixels - 1) / pattern.block + 1;
    const size_t bytes = (size_t)pixels * 3;
    const Vectors level = VectorLevel();
    if (pattern.windows > 0 && level >= Vectors::kSsse3) {
        uint32_t four[4] = {};   // a short row's colours, padded for loads of four
        if (count < 4)
            std::copy(colours, colours + count, four);
        const uint32_t* from = count < 4 ? four : colours;
        const int loaded = std::max(count, 4);
        NarrowAt at = {0, 0, 0};
        if (level >= Vectors::kAvx2)
            at = PaintNarrowAvx2(pattern, from, loaded, out, bytes);
        if (PaintNarrowSsse3(pattern, from, loaded, out, bytes, at) == bytes)
            return;
    }
    const size_t blockBytes = (size_t)pattern.block * 3;
    const size_t lastBytes = bytes - (size_t)(count - 1) * blockBytes;
    int j = 0;
    if (level >= Vectors::kAvx2) {
        const int wide = lastBytes > 32 ? count : count - 1;   // a short last block is filled
        j = PaintWideAvx2(colours, wide, blockBytes, wide == count ? lastBytes : blockBytes, out);
    }
    for (; j < count; ++j) {
        const size_t left = (size_t)j * blockBytes;
        // Alone where a fill's excess would pass the row's end.
        Fill(out + left, (size_t)std::min(pattern.block, pixels - j * pattern.block), colours[j],
             left + blockBytes + 15 > bytes);
    }
}

void FillBlock(unsigned char* out, size_t pixels, uint32_t colour)
{
    const size_t bytes = pixels * 3;
    if (bytes <= 32 || VectorLevel() < Vectors::kAvx2 ||
        PaintWideAvx2(&colour, 1, bytes, bytes, out) == 0)
        Fill(out, pixels, colour, true);
}

}  // namespace fw
