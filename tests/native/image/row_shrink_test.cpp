// The shrink of rows as they come gives, byte for byte, what the whole picture's shrink gives.
#include "image/area_shrink.h"
#include "image/row_shrink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Noise(int width, int height, uint32_t seed)
{
    std::vector<unsigned char> bits(size_t(width) * size_t(height) * 3);
    for (unsigned char& b : bits) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<unsigned char>(seed >> 24);
    }
    return bits;
}

// Rows are given one at a time from a copy of their own, so that the shrink keeps none of them.
std::vector<unsigned char> ShrinkByRows(const std::vector<unsigned char>& src, int sw, int sh,
                                        int w, int h)
{
    std::vector<unsigned char> out(size_t(w) * size_t(h) * 3, 0xEE);
    fw::RowShrink shrink;
    EXPECT_TRUE(shrink.Start(sw, sh, w, h, out.data(), size_t(w) * 3));
    for (int y = 0; y < sh; ++y) {
        std::vector<unsigned char> row(src.begin() + ptrdiff_t(y) * sw * 3,
                                       src.begin() + ptrdiff_t(y + 1) * sw * 3);
        shrink.AddRow(row.data());
    }
    return out;
}

}  // namespace

TEST(RowShrinkTest, GivesTheWholePicturesShrink)
{
    const struct {
        int sw, sh, w, h;
    } cases[] = {
        {7, 5, 3, 2},          // odd
        {13, 11, 13, 11},      // its own size
        {641, 479, 640, 478},  // by a little over 1
        {300, 200, 200, 133},  // by 1.5, a prime height
        {1009, 997, 101, 89},  // primes, by about 10
        {2000, 1500, 7, 5},    // by a large factor, past what vector registers take
        {4096, 3, 1, 1},       // to one pixel
        {97, 1, 5, 1},         // rows of one pixel
        {1, 97, 1, 5},         // columns of one pixel
        {100003, 2, 3, 1},     // a wide prime: a mean over 2^17 units
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " +
                                 std::to_string(c.w) + "x" + std::to_string(c.h);
        const std::vector<unsigned char> src = Noise(c.sw, c.sh, uint32_t(c.sw * 31 + c.sh));
        std::vector<unsigned char> whole(size_t(c.w) * size_t(c.h) * 3, 0xDD);
        const fw::PixelRows rows = {src.data(), c.sw, c.sh, size_t(c.sw) * 3};
        ASSERT_TRUE(fw::ShrinkPart(rows, c.w, c.h, 0, 0, c.w, c.h, whole.data(), size_t(c.w) * 3))
            << name;
        EXPECT_EQ(ShrinkByRows(src, c.sw, c.sh, c.w, c.h), whole) << name;
    }
}

// A half rounds up, as the whole shrink rounds: 0 and 255 side by side make 128.
TEST(RowShrinkTest, AHalfRoundsUp)
{
    const std::vector<unsigned char> src = {0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255};
    EXPECT_EQ(ShrinkByRows(src, 2, 2, 1, 1), (std::vector<unsigned char>{128, 128, 128}));
}

// Rows after a refused start or past the source's end write nothing.
TEST(RowShrinkTest, RefusesWhatIsNoShrinkAndIgnoresRowsPastTheEnd)
{
    unsigned char out[6] = {};
    const unsigned char row[6] = {10, 20, 30, 30, 40, 50};
    const unsigned char other[6] = {200, 200, 200, 200, 200, 200};
    fw::RowShrink shrink;
    EXPECT_FALSE(shrink.Start(4, 4, 5, 4, out, 15));
    EXPECT_FALSE(shrink.Start(4, 4, 4, 0, out, 12));
    EXPECT_FALSE(shrink.Start(0, 0, 0, 0, out, 0));
    shrink.AddRow(other);
    ASSERT_TRUE(shrink.Start(2, 1, 1, 1, out, 3));
    shrink.AddRow(row);
    shrink.AddRow(other);
    EXPECT_EQ(std::vector<unsigned char>(out, out + 6),
              (std::vector<unsigned char>{20, 30, 40, 0, 0, 0}));
}
