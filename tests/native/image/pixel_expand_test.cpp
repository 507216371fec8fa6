// The widening of three-byte pixels to words, on each vector path this processor has, forced by
// the tests' limit: every path gives the plain loop's words, at any length and any start, and
// reads and writes nothing beyond the pixels (the sanitizer sees a read past the buffer).
#include "image/pixel_expand.h"
#include "support/vector_levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

TEST(PixelExpandTest, EveryPathGivesThePlainWordsAndTouchesNothingBeyond)
{
    for (const VectorPath& path : VectorPaths()) {
        VectorLimit limit(path.level);
        ASSERT_EQ(fw::VectorLevel(), path.level);
        for (const uint32_t fill : {0u, 0xFF000000u})
            for (int count : {0, 1, 4, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 97, 1920, 1923}) {
                SCOPED_TRACE(testing::Message() << path.name << ", " << count << " pixels, fill "
                                                << fill);
                // One byte more than the pixels: from the second byte, they end the block
                // exactly, so that a load past them is seen.
                std::unique_ptr<unsigned char[]> bgr(new unsigned char[size_t(count) * 3 + 1]);
                uint32_t seed = uint32_t(count) * 7919u + 1;
                for (size_t i = 0; i < size_t(count) * 3 + 1; ++i) {
                    seed = seed * 1664525u + 1013904223u;
                    bgr[i] = (unsigned char)(seed >> 24);
                }
                // From an odd address too: the pixels of a row start anywhere in a frame.
                for (const unsigned char* from : {bgr.get(), bgr.get() + 1}) {
                    std::vector<uint32_t> out(size_t(count) + 2, 0xDEADBEEFu);
                    fw::ExpandBgr(from, out.data() + 1, count, fill);
                    EXPECT_EQ(out[0], 0xDEADBEEFu);
                    EXPECT_EQ(out[size_t(count) + 1], 0xDEADBEEFu);
                    for (int i = 0; i < count; ++i) {
                        const unsigned char* p = from + 3 * i;
                        const uint32_t expected = fill | p[0] | uint32_t(p[1]) << 8 |
                                                  uint32_t(p[2]) << 16;
                        ASSERT_EQ(out[size_t(i) + 1], expected) << "pixel " << i;
                    }
                }
            }
    }
}

}  // namespace
