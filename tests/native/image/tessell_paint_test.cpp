// Tessell's rows of blocks, on each vector path this processor has, forced by the tests' limit:
// every path gives the pixels that the blocks' colours define, for narrow and wide blocks and
// rows that end inside a block, and reads and writes nothing beyond the row and its colours
// (the sanitizer sees a read past the colours, which are allocated to the byte).
#include "image/tessell_paint.h"
#include "support/vector_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

const unsigned char kGuard = 0xA5;

// Pixel x takes colours[x / block].
std::vector<unsigned char> DefinedRow(const std::vector<uint32_t>& colours, int block, int pixels)
{
    std::vector<unsigned char> row;
    for (int x = 0; x < pixels; ++x)
        for (int shift = 0; shift < 24; shift += 8)
            row.push_back((unsigned char)(colours[(size_t)(x / block)] >> shift));
    return row;
}

std::vector<uint32_t> Colours(int count, bool busy)
{
    std::vector<uint32_t> colours;
    uint32_t seed = (uint32_t)count * 2654435761u + 1;
    for (int j = 0; j < count; ++j) {
        seed = seed * 1664525u + 1013904223u;
        colours.push_back(busy ? seed >> 8 : 0x5A3C1Eu);
    }
    return colours;
}

TEST(TessellPaintTest, EveryPathPaintsTheDefinedRowAndNothingBeyond)
{
    for (const VectorPath& path : VectorPaths()) {
        VectorLimit limit(path.level);
        for (int block : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 15, 16, 30, 61, 240})
            for (int pixels : {1, 2, 5, block, block + 1, 4 * block - 1, 16 * block + block / 2,
                               97 * block, 641 * block - 1})
                for (bool busy : {true, false}) {
                    SCOPED_TRACE(testing::Message() << path.name << ", blocks of " << block << ", "
                                                    << pixels << " pixels, "
                                                    << (busy ? "busy" : "flat"));
                    const fw::BlockPattern pattern(block);
                    const std::vector<uint32_t> colours = Colours((pixels - 1) / block + 1, busy);
                    // The row from an odd address, a guard byte each side.
                    const size_t bytes = (size_t)pixels * 3;
                    std::vector<unsigned char> out(bytes + 3, kGuard);
                    fw::PaintBlocks(pattern, colours.data(), pixels, out.data() + 1);
                    EXPECT_EQ(out[0], kGuard);
                    EXPECT_EQ(out[bytes + 1], kGuard);
                    EXPECT_EQ(out[bytes + 2], kGuard);
                    EXPECT_EQ(std::vector<unsigned char>(out.begin() + 1, out.begin() + 1 + bytes),
                              DefinedRow(colours, block, pixels));
                }
    }
}

TEST(TessellPaintTest, OneBlockIsFilledToItsEndAndNoFurther)
{
    for (const VectorPath& path : VectorPaths()) {
        VectorLimit limit(path.level);
        for (size_t pixels = 1; pixels <= 70; ++pixels) {
            std::vector<unsigned char> out(pixels * 3 + 1, kGuard);
            fw::FillBlock(out.data(), pixels, 0x010203u);
            for (size_t i = 0; i < pixels * 3; i += 3)
                ASSERT_EQ((std::vector<int>{out[i], out[i + 1], out[i + 2]}),
                          (std::vector<int>{3, 2, 1}))
                    << path.name << ", " << pixels << " pixels, byte " << i;
            EXPECT_EQ(out[pixels * 3], kGuard) << path.name << ", " << pixels << " pixels";
        }
    }
}

}  // namespace
