// The shrink by averaging: sizes the vector registers can take go to area_shrink_fast.cpp; any
// other is summed here in 32- and 64-bit integers, to the same means (by rows of AVX2, in
// area_shrink_general_avx2.cpp, where the processor has it and the totals stay below 2^31).
#include "image/area_shrink.h"

#include "image/area_shrink_fast.h"
#include "image/area_shrink_rows.h"
#include "platform/cpu_vectors.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

namespace fw {

namespace {

// For each of destination columns x0 .. x1 - 1: its first source column, counted from the
// first one of x0, and the weights of taps source columns from there. Every column has as many
// taps, the last ones weighing 0 where it covers fewer, so that the count never varies.
struct ColumnTaps {
    int taps = 0;
    std::unique_ptr<uint32_t[]> first, weights;

    bool Make(const Axis& ax, int x0, int x1)
    {
        const size_t n = (size_t)(x1 - x0);
        for (int x = x0; x < x1; ++x)
            taps = std::max(taps, ax.End(x) - ax.First(x));
        first.reset(new (std::nothrow) uint32_t[n]);
        weights.reset(new (std::nothrow) uint32_t[n * (size_t)taps]);
        if (!first || !weights)
            return false;
        for (int x = x0; x < x1; ++x) {
            first[x - x0] = (uint32_t)(ax.First(x) - ax.First(x0));
            uint32_t* w = weights.get() + (size_t)(x - x0) * (size_t)taps;
            for (int c = ax.First(x), i = 0; i < taps; ++c, ++i)
                w[i] = c < ax.End(x) ? ax.Weight(c, x) : 0;
        }
        return true;
    }
};

// Adds the source row, weighted, to the sums of its columns' channels. GCC's -O2 leaves a loop
// that widens bytes unvectorised unless told it may cost a little code.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("vect-cost-model=cheap")))
#endif
void AddRow(uint32_t* __restrict sums, const unsigned char* __restrict row, size_t n, uint32_t w)
{
    for (size_t k = 0; k < n; ++k)
        sums[k] += w * row[k];
}

}  // namespace

unsigned char* DrawRoom(size_t bytes)
{
    static std::unique_ptr<unsigned char[]> room;
    static size_t size = 0;
    if (bytes > size) {
        room.reset(new (std::nothrow) unsigned char[bytes]);
        size = room ? bytes : 0;
    }
    return room.get();
}

const unsigned char* ShrinkVisible(const unsigned char* bits, int stride, const DibRect& src,
                                   const RECT& dest, const RECT& visible, size_t outStride)
{
    const int vw = visible.right - visible.left, vh = visible.bottom - visible.top;
    unsigned char* out = DrawRoom(outStride * size_t(vh));
    const PixelRows part = {bits + size_t(src.y) * size_t(stride) + size_t(src.x) * 3, src.width,
                            src.height, size_t(stride)};
    // Bitmap rows count from the bottom, the screen's from the top.
    const int x0 = visible.left - dest.left, y0 = dest.bottom - visible.bottom;
    if (!out || !ShrinkPart(part, dest.right - dest.left, dest.bottom - dest.top, x0, y0, x0 + vw,
                            y0 + vh, out, outStride))
        return nullptr;
    return out;
}

bool ShrinkPart(const PixelRows& src, int dstWidth, int dstHeight, int x0, int y0, int x1, int y1,
                unsigned char* out, size_t outStride)
{
    if (dstWidth < 1 || dstHeight < 1 || dstWidth > src.width || dstHeight > src.height ||
        x0 < 0 || y0 < 0 || x1 > dstWidth || y1 > dstHeight)
        return false;
    if (x0 >= x1 || y0 >= y1)
        return true;
    const Axis ax(src.width, dstWidth), ay(src.height, dstHeight);
    if (ShrinkPartFast(src, ax, ay, x0, y0, x1, y1, out, outStride))
        return true;
    ColumnTaps taps;
    if (!taps.Make(ax, x0, x1))
        return false;
    const int c0 = ax.First(x0);
    const size_t sums = (size_t)(ax.End(x1 - 1) - c0) * 3;
    // The last columns' taps of weight 0 read as far as taps columns beyond (and a wide read one
    // value more): sums of 0.
    const size_t room = sums + (size_t)taps.taps * 3 + 1;
    std::unique_ptr<uint32_t[]> column(new (std::nothrow) uint32_t[room]());
    if (!column)
        return false;
    // A channel's sum weighs ax.n * ay.n units (at most 2^32, so the sum stays below 2^40); the
    // mean rounds to the nearest, a half up.
    const uint64_t units = (uint64_t)ax.n * (uint64_t)ay.n;
    const RoundedMean mean(units);
    // The wide rows' 32-bit totals and 16-bit weights (no weight exceeds its axis's m).
    const bool wide = VectorLevel() >= Vectors::kAvx2 && units < (1u << 23) && ax.m < 32768 &&
                      ay.m < 32768;
    const GeneralRowPlan plan = {x1 - x0, taps.taps, taps.first.get(), taps.weights.get(),
                                 sums, (uint32_t)mean.half, mean.inverse};
    std::vector<const unsigned char*> rows;
    std::vector<uint32_t> rowWeights;
    for (int y = y0; y < y1; ++y) {
        unsigned char* o = out + (size_t)(y - y0) * outStride;
        rows.clear();
        rowWeights.clear();
        for (int r = ay.First(y), end = ay.End(y); r < end; ++r) {
            rows.push_back(src.bits + (size_t)r * src.stride + (size_t)c0 * 3);
            rowWeights.push_back(ay.Weight(r, y));
        }
        // The next row's new source lines, while this row is summed (the plain sums gain
        // nothing by it).
        for (int r = ay.End(y); wide && y + 1 < y1 && r < ay.End(y + 1); ++r) {
            const unsigned char* next = src.bits + (size_t)r * src.stride;
            PrefetchRows(&next, 1, c0 * 3, c0 * 3 + (int)sums);
        }
        if (wide && ShrinkGeneralRowAvx2(plan, rows.data(), rowWeights.data(), (int)rows.size(),
                                         column.get(), o))
            continue;
        // The rows of this destination row, weighted, per source column and channel.
        std::fill(column.get(), column.get() + room, 0u);
        for (size_t i = 0; i < rows.size(); ++i)
            AddRow(column.get(), rows[i], sums, rowWeights[i]);
        const uint32_t* w = taps.weights.get();
        for (int x = 0; x < x1 - x0; ++x, o += 3) {
            uint64_t b = 0, g = 0, r = 0;
            const uint32_t* s = column.get() + (size_t)taps.first[x] * 3;
            for (int c = 0; c < taps.taps; ++c, ++w, s += 3) {
                b += (uint64_t)*w * s[0];
                g += (uint64_t)*w * s[1];
                r += (uint64_t)*w * s[2];
            }
            o[0] = mean(b);
            o[1] = mean(g);
            o[2] = mean(r);
        }
    }
    return true;
}

}  // namespace fw
