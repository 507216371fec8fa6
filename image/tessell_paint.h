// The rows that Tessell paints: blocks of pixels of one colour each, side by side, the last cut
// at the row's end. Colours are b | g << 8 | r << 16; pixels are 3 bytes (blue, green, red).
#pragma once
#include <cstddef>
#include <cstdint>

namespace fw {

// Where the bytes of a row of narrow blocks come from: any 16 bytes of the row take theirs from
// at most four colours side by side, so each 16 is one shuffle of four colours loaded at once.
// Which four, and the shuffle, repeat after a few windows of 16; made once for a block width.
struct BlockPattern {
    static constexpr int kWidest = 10;   // wider blocks are filled one by one
    static constexpr int kMaxWindows = 2 * 27;   // blocks of 9 pixels

    explicit BlockPattern(int block);

    int block;
    int windows = 0;   // 16-byte windows before the pattern repeats, an even number; 0 if wide
    int colours = 0;   // colours those windows take
    uint8_t first[kMaxWindows];   // the first of each window's four, from the repeat's first
    uint8_t shuffle[kMaxWindows][16];
};

// Paints a row of pixels (pixels * 3 bytes at out, nothing beyond) from its colours, one for
// each pattern.block pixels.
void PaintBlocks(const BlockPattern& pattern, const uint32_t* colours, int pixels,
                 unsigned char* out);

// Paints one block of pixels, nothing beyond.
void FillBlock(unsigned char* out, size_t pixels, uint32_t colour);

// The vector paths, which do nothing where not built for the processor. A row of narrow blocks
// painted up to a window: its first byte, its place in the pattern, the first colour of its
// repeat (no initialisers: the wide files may call no inline function of a shared header). The
// colours are at least four.
struct NarrowAt {
    size_t byte;
    int window;
    int colour;
};
// The rest of the row from `at` on: bytes, or 0 where not built.
size_t PaintNarrowSsse3(const BlockPattern& pattern, const uint32_t* colours, int count,
                        unsigned char* out, size_t bytes, NarrowAt at);
// As many 32-byte pairs of windows as fit, and where they ended.
NarrowAt PaintNarrowAvx2(const BlockPattern& pattern, const uint32_t* colours, int count,
                         unsigned char* out, size_t bytes);
// Blocks of more than 32 bytes each, the last one lastBytes long: how many it painted (all, or
// none).
int PaintWideAvx2(const uint32_t* colours, int blocks, size_t blockBytes, size_t lastBytes,
                  unsigned char* out);

}  // namespace fw
