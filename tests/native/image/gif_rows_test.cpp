// The row operations of CGifReader: row reversal and the 4-byte-aligned bitmap copy.
#include "image/gif_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

TEST(FlipRows, ReversesRowOrderKeepingEachRow)
{
    // With 0 or 1 rows nothing moves; odd counts have a middle row that must stay in place, and
    // even counts have none.
    for (int rows : {0, 1, 2, 3, 4, 7}) {
        const uint32_t length = 5;
        // The guard byte shows a write past the last row. It also keeps the buffer non-empty for 0
        // rows, so that case passes a real pointer and expects TRUE.
        std::vector<unsigned char> buffer(length * rows + 1, 0xAB);   // one guard byte
        // Values run up to 34 at most, so each byte is unique and differs from the guard.
        std::iota(buffer.begin(), buffer.end() - 1, 0);
        std::vector<unsigned char> expected = buffer;
        for (int r = 0; r < rows; ++r) {
            std::copy_n(buffer.begin() + (rows - 1 - r) * length, length,
                        expected.begin() + r * length);
        }
        ASSERT_EQ(CGifReader().FlipRows(buffer.data(), length, rows), TRUE);
        EXPECT_EQ(buffer, expected) << rows << " rows";
    }
    EXPECT_EQ(CGifReader().FlipRows(nullptr, 3, 2), FALSE);
}

TEST(MakeDibBits, PadsRowsToFourBytes)
{
    struct Case {
        int width;
        int stride;
    };
    // A row takes width * 3 bytes rounded up to a multiple of 4: width 1 gives 3 and so 4, width 3
    // gives 9 and so 12, while width 4 gives 12 and needs no padding.
    for (Case c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{5, 16}}) {
        const int height = 3;
        std::vector<unsigned char> src(size_t(c.width) * 3 * height);
        std::iota(src.begin(), src.end(), 1);
        int stride = -1;
        std::unique_ptr<unsigned char[]> bits(
            CGifReader().MakeDibBits(src.data(), c.width, height, stride));
        ASSERT_NE(bits, nullptr);
        EXPECT_EQ(stride, c.stride) << "width " << c.width;
        for (int row = 0; row < height; ++row) {
            // The copy advances by the stride, the source by width * 3, as its rows are packed.
            // What the padding bytes hold is not checked.
            const unsigned char* got = bits.get() + row * stride;
            EXPECT_TRUE(std::equal(got, got + c.width * 3, src.begin() + row * c.width * 3))
                << "width " << c.width << " row " << row;
        }
    }
    int stride = -1;
    EXPECT_EQ(CGifReader().MakeDibBits(nullptr, 2, 2, stride), nullptr);
}
