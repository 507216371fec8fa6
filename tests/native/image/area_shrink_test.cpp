#include "image/area_axis.h"
#include "image/area_shrink.h"
#include "support/vector_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

struct Picture {
    int width, height;
    std::vector<unsigned char> bits;

    Picture(int w, int h) : width(w), height(h), bits((size_t)w * h * 3) {}
    fw::PixelRows Rows() const { return {bits.data(), width, height, (size_t)width * 3}; }
    unsigned char& At(int x, int y, int k) { return bits[((size_t)y * width + x) * 3 + k]; }
};

Picture Noise(int w, int h, uint32_t seed)
{
    Picture p(w, h);
    for (unsigned char& b : p.bits) {
        seed = seed * 1664525u + 1013904223u;
        b = (unsigned char)(seed >> 24);
    }
    return p;
}

std::vector<unsigned char> Shrink(const Picture& src, int w, int h, int x0, int y0, int x1, int y1)
{
    std::vector<unsigned char> out((size_t)(x1 - x0) * (y1 - y0) * 3, 0xEE);
    const size_t stride = (size_t)(x1 - x0) * 3;
    EXPECT_TRUE(fw::ShrinkPart(src.Rows(), w, h, x0, y0, x1, y1, out.data(), stride));
    return out;
}

// The mean of the source area under destination pixel (x, y), integrated in doubles.
double AreaMean(Picture& src, int w, int h, int x, int y, int k)
{
    const double sx = (double)src.width / w, sy = (double)src.height / h;
    double sum = 0;
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i) {
            const double ox = std::fmin(i + 1, (x + 1) * sx) - std::fmax(i, x * sx);
            const double oy = std::fmin(j + 1, (y + 1) * sy) - std::fmax(j, y * sy);
            if (ox > 0 && oy > 0)
                sum += ox * oy * src.At(i, j, k);
        }
    return sum / (sx * sy);
}

TEST(AreaShrinkTest, EachPixelIsTheMeanOfTheAreaItCovers)
{
    struct Case {
        int sw, sh, w, h;
    } cases[] = {
        {4, 4, 2, 2},     // whole pixels
        {3, 3, 2, 2},     // the middle pixel shared
        {7, 5, 1, 1},     // everything into one
        {5, 3, 5, 2},     // one axis only
        {50, 40, 27, 21}, // the steps of a 6000 x 4000 picture on a 2160-line screen, nearly
        {4000, 2, 3, 1},  // many columns to each pixel
    };
    for (const Case& c : cases) {
        Picture src = Noise(c.sw, c.sh, (uint32_t)(c.sw * 31 + c.h));
        std::vector<unsigned char> out = Shrink(src, c.w, c.h, 0, 0, c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(out[((size_t)y * c.w + x) * 3 + k],
                                AreaMean(src, c.w, c.h, x, y, k), 0.5 + 1e-6)
                        << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h << " at " << x
                        << "," << y << " byte " << k;
    }
}

// The exact weighted sum under destination pixel (x, y), in the units of both axes: source
// pixel i spans i*m .. (i+1)*m and destination pixel x spans x*n .. (x+1)*n, n / m being the
// sizes' ratio in lowest terms; the mean is this sum over nx * ny.
uint64_t AreaSum(Picture& src, int w, int h, int x, int y, int k)
{
    const int64_t gx = std::gcd(src.width, w), gy = std::gcd(src.height, h);
    const int64_t nx = src.width / gx, mx = w / gx, ny = src.height / gy, my = h / gy;
    auto overlap = [](int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
        return std::max<int64_t>(0, std::min(a1, b1) - std::max(a0, b0));
    };
    // Every pixel that can overlap, by the plain scale, and one more on each side.
    const int i0 = std::max(0, x * src.width / w - 1);
    const int i1 = std::min(src.width, (x + 1) * src.width / w + 2);
    const int j0 = std::max(0, y * src.height / h - 1);
    const int j1 = std::min(src.height, (y + 1) * src.height / h + 2);
    uint64_t sum = 0;
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i)
            sum += (uint64_t)(overlap(i * mx, (i + 1) * mx, x * nx, (x + 1) * nx) *
                              overlap(j * my, (j + 1) * my, y * ny, (y + 1) * ny)) *
                   src.At(i, j, k);
    return sum;
}

// A mean that lands on a half rounds up; totals that are no power of two (6, 12, 18, 28, ...)
// have no exact reciprocal to lean on. The sizes take both ways of shrinking: the one in vector
// registers, in blocks of 128 columns with sums of 16 source values, and the general one.
TEST(AreaShrinkTest, MeansRoundToTheNearestAndHalvesUp)
{
    struct Case {
        int sw, sh, w, h;
    } cases[] = {
        {3, 2, 2, 1},      // 3 * 2 units
        {40, 30, 30, 20},  // 4 * 3
        {30, 30, 20, 25},  // 3 * 6
        {35, 20, 10, 15},  // 7 * 4
        {750, 12, 450, 10},  // 5 * 6: three whole blocks and 66 columns, none a multiple of 16
        {6, 4, 4, 2},      // 3 * 2, 18 source values in all
        {70, 16, 10, 2},   // 7 * 8: eight source columns to a pixel
        {50, 80, 10, 8},   // 5 * 10: 1 / 100 in single precision lies below it
        {132, 62, 2, 31},  // 66 * 2: too many columns for the registers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h);
        const uint64_t total =
            (uint64_t)(c.sw / std::gcd(c.sw, c.w)) * (c.sh / std::gcd(c.sh, c.h));
        int halves = 0;
        for (uint32_t seed : {1u, 2u, 3u, 4u}) {
            Picture src = Noise(c.sw, c.sh, seed);
            std::vector<unsigned char> out = Shrink(src, c.w, c.h, 0, 0, c.w, c.h);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    for (int k = 0; k < 3; ++k) {
                        const uint64_t sum = AreaSum(src, c.w, c.h, x, y, k);
                        halves += 2 * (sum % total) == total;
                        ASSERT_EQ(out[((size_t)y * c.w + x) * 3 + k],
                                  (2 * sum + total) / (2 * total))
                            << "at " << x << "," << y << " byte " << k << ", sum " << sum;
                    }
        }
        EXPECT_GT(halves, 0);
    }
}

// Every vector path this processor has, forced in turn, gives each pixel its exact mean, and a
// part what the whole gives there. The sizes take each way of shrinking: in 16-bit sums (the
// first six), in 32-bit sums of AVX2 rows (totals below 2^23, at most 258 rows), and in 64-bit
// sums (the last two).
TEST(AreaShrinkTest, EveryPathGivesTheExactMeans)
{
    struct Case {
        const char* name;
        int sw, sh, w, h;
    } cases[] = {
        {"steps of 6000 x 4000 on 3840 x 2160", 250, 100, 160, 54},
        {"steps of 6000 x 4000 on 1620 x 1080", 300, 200, 81, 54},
        {"just above 1, blocks of columns", 257, 17, 256, 16},
        {"one column of 257 rows", 1, 257, 1, 1},
        {"odd, in 16-bit sums", 75, 33, 45, 11},
        {"a 2-pixel-wide column", 2, 301, 1, 7},
        {"prime widths", 1583, 37, 649, 15},
        {"portrait", 97, 1361, 13, 600},
        {"just above 1, no common divisor", 1001, 131, 1000, 130},
        {"one row of many columns", 301, 1, 2, 1},
        {"a large factor", 4000, 3, 3, 1},
        {"258 rows to a row", 3, 516, 1, 2},
        {"259 rows to a row", 3, 518, 1, 2},
        {"a total of 2^23 and more", 4099, 2053, 1, 1},
    };
    for (const VectorPath& path : VectorPaths()) {
        VectorLimit limit(path.level);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << path.name << ", " << c.name << ": " << c.sw << "x"
                                            << c.sh << " -> " << c.w << "x" << c.h);
            Picture src = Noise(c.sw, c.sh, (uint32_t)(c.sw + c.h));
            const uint64_t total =
                (uint64_t)(c.sw / std::gcd(c.sw, c.w)) * (c.sh / std::gcd(c.sh, c.h));
            const std::vector<unsigned char> whole = Shrink(src, c.w, c.h, 0, 0, c.w, c.h);
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    for (int k = 0; k < 3; ++k) {
                        const uint64_t sum = AreaSum(src, c.w, c.h, x, y, k);
                        ASSERT_EQ(whole[((size_t)y * c.w + x) * 3 + k],
                                  (2 * sum + total) / (2 * total))
                            << "at " << x << "," << y << " byte " << k;
                    }
            // The middle third, at least a pixel.
            const int x0 = c.w / 3, y0 = c.h / 3;
            const int x1 = std::max(x0 + 1, 2 * c.w / 3), y1 = std::max(y0 + 1, 2 * c.h / 3);
            const std::vector<unsigned char> part = Shrink(src, c.w, c.h, x0, y0, x1, y1);
            for (int y = y0; y < y1; ++y)
                for (int i = 0; i < (x1 - x0) * 3; ++i)
                    ASSERT_EQ(part[(size_t)(y - y0) * (x1 - x0) * 3 + i],
                              whole[((size_t)y * c.w + x0) * 3 + i])
                        << "part row " << y << " byte " << i;
        }
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
// Whether the upper halves of the wide registers hold anything (XINUSE, bit 2), or -1 where the
// processor cannot say. While they do, each SSE2 instruction that follows runs several times
// slower on some processors.
int WideUpperInUse()
{
    unsigned a, b, c, d;
    __asm__("cpuid" : "=a"(a), "=b"(b), "=c"(c), "=d"(d) : "a"(13), "c"(1));
    if (fw::VectorLevel() < fw::Vectors::kAvx2 || !(a & 4))
        return -1;
    unsigned lo, hi;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo >> 2) & 1;
}

// Both wide shrinks give the registers back clear, as the program's SSE2 code expects.
TEST(AreaShrinkTest, TheWideRowsLeaveTheWideRegistersClear)
{
    if (WideUpperInUse() < 0)
        GTEST_SKIP() << "this processor has no AVX2 or does not say whether its registers are used";
    struct Case {
        int sw, sh, w, h;
    } cases[] = {{250, 100, 160, 54}, {1583, 37, 649, 15}};   // in 16-bit sums, in 32-bit
    for (const Case& c : cases) {
        const Picture src = Noise(c.sw, c.sh, 5);
        const std::vector<unsigned char> out = Shrink(src, c.w, c.h, 0, 0, c.w, c.h);
        EXPECT_EQ(WideUpperInUse(), 0) << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h;
    }
}
#endif

// The mean by a product is the mean by a division, at every whole mean, at the halves between
// them and next to both, for totals whose reciprocal rounds down (17952, 16948) or up, and the
// largest.
TEST(AreaShrinkTest, TheMeanByAProductIsTheMeanByADivision)
{
    for (uint64_t total : {2ull, 3ull, 16948ull, 17952ull, 68772ull, 4294967295ull, 4294967296ull}) {
        const fw::RoundedMean mean(total);
        for (uint64_t k = 0; k < 256; ++k)
            for (uint64_t at : {k * total, k * total + total / 2})
                for (uint64_t sum : {at - 1, at, at + 1}) {
                    if (sum > at + 1 || sum + total / 2 >= 256 * total)
                        continue;   // below 0, or a mean of 256
                    ASSERT_EQ(mean(sum), (sum + total / 2) / total) << sum << " of " << total;
                }
    }
}

TEST(AreaShrinkTest, FlatColoursStayExact)
{
    for (int value : {0, 1, 128, 254, 255}) {
        Picture src(1601, 1199);
        std::fill(src.bits.begin(), src.bits.end(), (unsigned char)value);
        for (unsigned char b : Shrink(src, 1367, 1024, 0, 0, 1367, 1024))
            ASSERT_EQ(b, value);
    }
}

// A column of one pixel shrunk to one: every row summed, up to the most the vector sums hold
// (257 rows) and one past them, and a mean just above a half that must round up.
TEST(AreaShrinkTest, AColumnShrunkToOnePixelIsItsMean)
{
    struct Case {
        const char* name;
        int height;
        int high, highValue, lowValue;   // the first `high` rows at highValue, the rest lower
        int mean;
    } cases[] = {
        {"257 white rows", 257, 257, 255, 0, 255},
        {"258 white rows", 258, 258, 255, 0, 255},
        {"21 at 250 over 20 at 249", 41, 21, 250, 249, 250},
        {"20 at 250 over 21 at 249", 41, 20, 250, 249, 249},
    };
    for (const Case& c : cases) {
        Picture src(1, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int k = 0; k < 3; ++k)
                src.At(0, y, k) = (unsigned char)(y < c.high ? c.highValue : c.lowValue);
        const std::vector<unsigned char> out = Shrink(src, 1, 1, 0, 0, 1, 1);
        EXPECT_EQ(out, std::vector<unsigned char>(3, (unsigned char)c.mean)) << c.name;
    }
}

// What a presentation of part of the frame draws is what the whole would draw there: on sizes
// summed in general, and on sizes shrunk in vector registers, with parts that start and end
// inside blocks of 128 columns and span several.
TEST(AreaShrinkTest, APartIsTheSameAsTheWhole)
{
    struct Case {
        int sw, sh, w, h;
        int parts[4][4];
    } cases[] = {
        {300, 200, 163, 97, {{0, 0, 1, 1}, {162, 96, 163, 97}, {10, 20, 90, 21}, {37, 5, 41, 90}}},
        {750, 300, 450, 180,
         {{0, 0, 1, 1}, {449, 179, 450, 180}, {37, 3, 301, 9}, {128, 100, 256, 101}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h);
        const Picture src = Noise(c.sw, c.sh, 7);
        const std::vector<unsigned char> whole = Shrink(src, c.w, c.h, 0, 0, c.w, c.h);
        for (const auto& p : c.parts) {
            const std::vector<unsigned char> part = Shrink(src, c.w, c.h, p[0], p[1], p[2], p[3]);
            const int pw = p[2] - p[0];
            for (int y = p[1]; y < p[3]; ++y)
                for (int i = 0; i < pw * 3; ++i)
                    ASSERT_EQ(part[(size_t)(y - p[1]) * pw * 3 + i],
                              whole[((size_t)y * c.w + p[0]) * 3 + i])
                        << p[0] << "," << p[1] << " row " << y << " byte " << i;
        }
    }
}

// A changed rectangle is presented as its own bitmap, widened to whole steps of the scale (here
// 50 source pixels to 27): shrunk alone, it gives the pixels the whole frame gives there.
TEST(AreaShrinkTest, ABlockOfWholeStepsShrunkAloneIsTheSameAsInTheWhole)
{
    const Picture src = Noise(200, 150, 11);
    const int w = 108, h = 81;
    const std::vector<unsigned char> whole = Shrink(src, w, h, 0, 0, w, h);
    const int x0 = 50, y0 = 100, sw = 100, sh = 50;   // source steps 1-2 across, 2 up
    const fw::PixelRows block = {src.bits.data() + ((size_t)y0 * src.width + x0) * 3, sw, sh,
                                 (size_t)src.width * 3};
    const int bw = 54, bh = 27;
    std::vector<unsigned char> alone((size_t)bw * bh * 3);
    ASSERT_TRUE(fw::ShrinkPart(block, bw, bh, 0, 0, bw, bh, alone.data(), (size_t)bw * 3));
    for (int y = 0; y < bh; ++y)
        for (int i = 0; i < bw * 3; ++i)
            ASSERT_EQ(alone[(size_t)y * bw * 3 + i], whole[((size_t)(y + 54) * w + 27) * 3 + i])
                << "row " << y << " byte " << i;
}

TEST(AreaShrinkTest, RefusesWhatIsNotAShrinkAndWritesNothing)
{
    const Picture src = Noise(10, 10, 3);
    struct Case {
        int w, h, x0, y0, x1, y1;
    } cases[] = {
        {11, 5, 0, 0, 1, 1},  // wider than the source
        {5, 11, 0, 0, 1, 1},  // taller
        {0, 5, 0, 0, 0, 1},   // empty
        {5, 5, 0, 0, 6, 1},   // part beyond the destination
        {5, 5, -1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> out(64, 0xEE);
        EXPECT_FALSE(fw::ShrinkPart(src.Rows(), c.w, c.h, c.x0, c.y0, c.x1, c.y1, out.data(), 30))
            << c.w << "x" << c.h;
        EXPECT_EQ(out, std::vector<unsigned char>(64, 0xEE));
    }
}

}  // namespace
