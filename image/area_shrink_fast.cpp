// The shrink by averaging in SSE2, which every x86-64 processor has. A destination row is made
// a block of columns at a time, so that its sums stay in the first-level cache: the block's
// source rows summed, weighted, into 16-bit sums per source column and channel; then each
// destination pixel takes its source columns' sums two at a time (pmaddwd) into 32-bit totals,
// and four pixels at once are divided by the total of their weights in floating point. Where
// the processor has AVX2, area_shrink_avx2.cpp makes the rows instead, to the same bytes.
#include "image/area_shrink_fast.h"

#if defined(__SSE2__) || defined(_M_X64)
#include "image/area_shrink_rows.h"
#include "platform/cpu_vectors.h"

#include <emmintrin.h>
#include <xmmintrin.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace fw {

void PrefetchRows(const unsigned char* const* rows, int count, int from, int to)
{
    for (int i = 0; i < count; ++i)
        for (int k = from; k < to; k += 64)
            _mm_prefetch((const char*)(rows[i] + k), _MM_HINT_T0);
}

namespace {

// Each destination column's first source column, as the index of its first sum within its
// block, its weights pair by pair, and each block's source values.
struct Taps {
    int pairs = 0;
    std::unique_ptr<int[]> at, from, to;
    std::unique_ptr<PairWeights[]> weights;

    bool Make(const Axis& ax, int srcWidth, int x0, int x1)
    {
        int taps = 0;
        for (int x = x0; x < x1; ++x)
            taps = std::max(taps, ax.End(x) - ax.First(x));
        pairs = (taps + 1) / 2;
        if (pairs > kShrinkMaxPairs || ax.m > 16383)
            return false;
        const size_t n = (size_t)(x1 - x0), blocks = (n + kShrinkBlock - 1) / kShrinkBlock;
        at.reset(new (std::nothrow) int[n]);
        // A last odd column's partner weighs nothing.
        weights.reset(new (std::nothrow) PairWeights[(n + 1) * (size_t)pairs]());
        from.reset(new (std::nothrow) int[blocks]);
        to.reset(new (std::nothrow) int[blocks]);
        if (!at || !weights || !from || !to)
            return false;
        for (size_t b = 0; b < blocks; ++b) {
            const int first = x0 + (int)b * kShrinkBlock;
            const int last = std::min(x1, first + kShrinkBlock) - 1;
            from[b] = 3 * ax.First(first);
            to[b] = 3 * std::min(srcWidth, ax.First(last) + 2 * pairs);
        }
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t)(x - x0);
            at[i] = 3 * ax.First(x) - from[i / kShrinkBlock];
            for (int p = 0; p < pairs; ++p) {
                const int c = ax.First(x) + 2 * p;
                const short w0 = (short)(c < ax.End(x) ? 2 * ax.Weight(c, x) : 0);
                const short w1 = (short)(c + 1 < ax.End(x) ? 2 * ax.Weight(c + 1, x) : 0);
                weights[(i / 2 * pairs + p) * 2 + i % 2] = {{w0, w1, w0, w1, w0, w1, 0, 0}};
            }
        }
        return true;
    }
};

// Adds rows I .. N - 1 of a destination row, weighted, to its sums of 16 source values at k.
template <int I, int N>
void AddRows(const unsigned char* const* rows, const __m128i* ws, size_t k, __m128i& lo,
             __m128i& hi)
{
    if constexpr (I < N) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i x = _mm_loadu_si128((const __m128i*)(rows[I] + k));
        lo = _mm_add_epi16(lo, _mm_mullo_epi16(_mm_unpacklo_epi8(x, zero), ws[I]));
        hi = _mm_add_epi16(hi, _mm_mullo_epi16(_mm_unpackhi_epi8(x, zero), ws[I]));
        AddRows<I + 1, N>(rows, ws, k, lo, hi);
    }
}

// The rows of a destination row over source values k0 .. k1 - 1, weighted, into sums, each
// less 32768 (as pmaddwd takes 16-bit values with a sign): the rows' weights total at most 257,
// so a sum fits 16 bits. Rows is the count when known, else 0. No load passes the row's end:
// the last 16 values are summed again from k1 - 16.
template <int Rows>
void SumRows(const unsigned char* const* rows, const uint16_t* w, const __m128i* ws, int count,
             size_t k0, size_t k1, uint16_t* sums)
{
    const __m128i bias = _mm_set1_epi16(-32768);
    auto sum16 = [&](size_t k) {
        __m128i lo = bias, hi = bias;
        if constexpr (Rows > 0) {
            AddRows<0, Rows>(rows, ws, k, lo, hi);
        } else {
            for (int i = 0; i < count; ++i)
                AddRows<0, 1>(rows + i, ws + i, k, lo, hi);
        }
        _mm_storeu_si128((__m128i*)(sums + (k - k0)), lo);
        _mm_storeu_si128((__m128i*)(sums + (k - k0) + 8), hi);
    };
    if (k1 - k0 < 16) {   // a picture a few pixels wide
        for (size_t k = k0; k < k1; ++k) {
            unsigned s = 32768;
            for (int i = 0; i < count; ++i)
                s += w[i] * rows[i][k];
            sums[k - k0] = (uint16_t)s;
        }
        return;
    }
    for (size_t k = k0; k + 16 <= k1; k += 16)
        sum16(k);
    if ((k1 - k0) % 16 != 0)
        sum16(k1 - 16);
}

using SumRowsFn = void (*)(const unsigned char* const*, const uint16_t*, const __m128i*, int,
                           size_t, size_t, uint16_t*);
const SumRowsFn kSumRows[] = {SumRows<0>, SumRows<1>, SumRows<2>, SumRows<3>, SumRows<4>};

// One destination pixel's three totals and a fourth of 0, from its sums on, its pairs' weights
// every other one from weights on.
template <int Pairs>
__m128i Total(const uint16_t* sums, const PairWeights* weights, __m128i start)
{
    __m128i total = start;
    for (int p = 0; p < Pairs; ++p) {
        const __m128i a = _mm_loadu_si128((const __m128i*)(sums + 6 * p));   // b0 g0 r0 b1 g1 r1
        const __m128i pairs = _mm_unpacklo_epi16(a, _mm_srli_si128(a, 6));   // b0 b1 g0 g1 r0 r1
        const __m128i w = _mm_loadu_si128((const __m128i*)weights[2 * p].w);
        total = _mm_add_epi32(total, _mm_madd_epi16(pairs, w));
    }
    return total;
}

// With doubled weights and a start of 2 floor(u / 2) + 1, the total of a sum s over u units is
// odd and below 2^24 (u < 2^14): its float is exact, never a whole multiple of 2u, and times
// 1 / 2u it truncates to s / u rounded, a half up. The product's error, under 2^-15, is less
// than the 1 / 2u that separates it from a whole number.
__m128i Divide(__m128i totals, __m128 inverse)
{
    return _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(totals), inverse));
}

template <int Pairs>
void ShrinkBlock(const uint16_t* sums, const int* at, const PairWeights* weights, int n,
                 unsigned char* out, __m128i start, __m128 inverse)
{
    auto total = [&](int i) {
        return Total<Pairs>(sums + at[i], weights + (size_t)(i / 2 * Pairs * 2 + i % 2), start);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4, out += 12) {
        // Four pixels' twelve totals in three registers, each pixel's fourth lane being 0.
        const __m128i t0 = total(i), t1 = total(i + 1), t2 = total(i + 2), t3 = total(i + 3);
        const __m128i a = Divide(_mm_or_si128(t0, _mm_slli_si128(t1, 12)), inverse);
        const __m128i b =
            Divide(_mm_or_si128(_mm_srli_si128(t1, 4), _mm_slli_si128(t2, 8)), inverse);
        const __m128i c =
            Divide(_mm_or_si128(_mm_srli_si128(t2, 8), _mm_slli_si128(t3, 4)), inverse);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, c));
        _mm_storel_epi64((__m128i*)out, bytes);
        const uint32_t last = (uint32_t)_mm_cvtsi128_si32(_mm_srli_si128(bytes, 8));
        std::memcpy(out + 8, &last, 4);
    }
    for (; i < n; ++i, out += 3) {
        const __m128i q = Divide(total(i), inverse);
        const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(q, q), q);
        const uint32_t pixel = (uint32_t)_mm_cvtsi128_si32(bytes);
        std::memcpy(out, &pixel, 3);
    }
}

using ShrinkBlockFn = void (*)(const uint16_t*, const int*, const PairWeights*, int,
                               unsigned char*, __m128i, __m128);
const ShrinkBlockFn kShrinkBlocks[] = {nullptr, ShrinkBlock<1>, ShrinkBlock<2>, ShrinkBlock<3>,
                                      ShrinkBlock<4>};

// A destination row in SSE2, block by block.
void ShrinkRow(const RowPlan& plan, const unsigned char* const* rows, const uint16_t* w, int count,
               unsigned char* out)
{
    // A block's last pairs may read a column or two unsummed.
    uint16_t sums[kShrinkBlockValues] = {};
    __m128i ws[258];
    for (int i = 0; i < count; ++i)
        ws[i] = _mm_set1_epi16((short)w[i]);
    const SumRowsFn sumRows = kSumRows[count <= 4 ? count : 0];
    const __m128i starts = _mm_setr_epi32(plan.start, plan.start, plan.start, 0);
    const __m128 inverse = _mm_set1_ps(plan.inverse);
    for (int x = 0, b = 0; x < plan.columns; x += kShrinkBlock, ++b) {
        if (b + 2 < plan.blocks)
            PrefetchRows(rows, count, plan.from[b + 2], plan.to[b + 2]);
        sumRows(rows, w, ws, count, (size_t)plan.from[b], (size_t)plan.to[b], sums);
        kShrinkBlocks[plan.pairs](sums, plan.at + x, plan.weights + (size_t)x * plan.pairs,
                                  std::min(kShrinkBlock, plan.columns - x), out + (size_t)x * 3,
                                  starts, inverse);
    }
}

}  // namespace

bool ShrinkPartFast(const PixelRows& src, const Axis& ax, const Axis& ay, int x0, int y0, int x1,
                    int y1, unsigned char* out, size_t outStride)
{
    const int64_t units = ax.n * ay.n;
    if (units >= (1 << 14) || ay.n > 257)
        return false;
    Taps taps;
    if (!taps.Make(ax, src.width, x0, x1))
        return false;
    const int half = (int)(units / 2);
    const int columns = x1 - x0;
    const RowPlan plan = {columns,
                          (columns + kShrinkBlock - 1) / kShrinkBlock,
                          taps.pairs,
                          taps.at.get(),
                          taps.weights.get(),
                          taps.from.get(),
                          taps.to.get(),
                          (int)(65536 * ax.n) + 2 * half + 1,   // 65536 n: the sums' bias, doubled
                          1.0f / (float)(2 * units)};
    const bool wide = VectorLevel() >= Vectors::kAvx2;
    const unsigned char* rows[258];
    uint16_t w[258];
    for (int y = y0; y < y1; ++y) {
        const int r0 = ay.First(y), count = ay.End(y) - r0;
        for (int i = 0; i < count; ++i) {
            rows[i] = src.bits + (size_t)(r0 + i) * src.stride;
            w[i] = (uint16_t)ay.Weight(r0 + i, y);
        }
        unsigned char* o = out + (size_t)(y - y0) * outStride;
        if (!wide || !ShrinkRowAvx2(plan, rows, w, count, o))
            ShrinkRow(plan, rows, w, count, o);
    }
    return true;
}

}  // namespace fw

#else

namespace fw {

void PrefetchRows(const unsigned char* const*, int, int, int) {}

bool ShrinkPartFast(const PixelRows&, const Axis&, const Axis&, int, int, int, int,
                    unsigned char*, size_t)
{
    return false;
}

}  // namespace fw

#endif
