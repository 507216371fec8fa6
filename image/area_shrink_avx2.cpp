// Built with AVX2 (cmake/vector_paths.cmake); run only where the processor has it. The rows of
// area_shrink_fast.cpp's shrink, to the same bytes: sixteen sums to a register, and two
// destination pixels, one in each half.
#include "image/area_shrink_rows.h"

#ifdef __AVX2__
#include <immintrin.h>

#include <cstring>

namespace fw {
namespace {

// Adds rows I .. N - 1, weighted, to the 16 sums of the source values from k.
template <int I, int N>
void AddRows(const unsigned char* const* rows, const __m256i* ws, size_t k, __m256i& sum)
{
    if constexpr (I < N) {
        const __m256i x = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(rows[I] + k)));
        sum = _mm256_add_epi16(sum, _mm256_mullo_epi16(x, ws[I]));
        AddRows<I + 1, N>(rows, ws, k, sum);
    }
}

// As SumRows in area_shrink_fast.cpp: sums less 32768, no load past the row's end.
template <int Rows>
void SumRows(const unsigned char* const* rows, const uint16_t* w, const __m256i* ws, int count,
             size_t k0, size_t k1, uint16_t* sums)
{
    auto sum16 = [&](size_t k) {
        __m256i sum = _mm256_set1_epi16(-32768);
        if constexpr (Rows > 0) {
            AddRows<0, Rows>(rows, ws, k, sum);
        } else {
            for (int i = 0; i < count; ++i)
                AddRows<0, 1>(rows + i, ws + i, k, sum);
        }
        _mm256_storeu_si256((__m256i*)(sums + (k - k0)), sum);
    };
    if (k1 - k0 < 16) {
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

using SumRowsFn = void (*)(const unsigned char* const*, const uint16_t*, const __m256i*, int,
                           size_t, size_t, uint16_t*);
const SumRowsFn kSumRows[] = {SumRows<0>, SumRows<1>, SumRows<2>, SumRows<3>, SumRows<4>};

// The totals of the pixels whose sums start at a and b, a's in the low half: each pair of taps
// b0 g0 r0 b1 g1 r1 set as b0 b1 g0 g1 r0 r1 for pmaddwd.
template <int Pairs>
__m256i Totals(const uint16_t* a, const uint16_t* b, const PairWeights* weights, __m256i start)
{
    const __m256i order = _mm256_setr_epi8(0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1,
                                           0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1);
    __m256i total = start;
    for (int p = 0; p < Pairs; ++p) {
        const __m256i two = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128((const __m128i*)(a + 6 * p))),
            _mm_loadu_si128((const __m128i*)(b + 6 * p)), 1);
        const __m256i w = _mm256_loadu_si256((const __m256i*)weights[2 * p].w);
        total = _mm256_add_epi32(total, _mm256_madd_epi16(_mm256_shuffle_epi8(two, order), w));
    }
    return total;
}

// As Divide in area_shrink_fast.cpp, the same instructions, eight lanes wide.
__m256i Divide(__m256i totals, __m256 inverse)
{
    return _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(totals), inverse));
}

// Columns i even .. i + 1 of a block, their means as bytes: i's in the low half's first word,
// i + 1's in the high half's.
template <int Pairs>
__m256i PairBytes(const uint16_t* sums, const int* at, const PairWeights* weights, int i,
                  bool both, __m256i start, __m256 inverse)
{
    const __m256i q = Divide(Totals<Pairs>(sums + at[i], sums + at[both ? i + 1 : i],
                                           weights + (size_t)i * Pairs, start),
                             inverse);
    const __m256i words = _mm256_packs_epi32(q, q);
    return _mm256_packus_epi16(words, words);
}

// The start and inverse come as numbers, not registers: GCC takes a function called through a
// pointer to return with the wide registers' upper halves clear, and one with register arguments
// does not clear them, which then slowed every later SSE2 instruction threefold.
template <int Pairs>
void ShrinkBlock(const uint16_t* sums, const int* at, const PairWeights* weights, int n,
                 unsigned char* out, int s, float reciprocal)
{
    const __m256i start = _mm256_setr_epi32(s, s, s, 0, s, s, s, 0);
    const __m256 inverse = _mm256_set1_ps(reciprocal);
    // Eight pixels of four bytes, the fourth 0, to 24 bytes.
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i squeeze = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1,
                                             -1, 0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1,
                                             -1, -1);
    auto quotients = [&](int i) {
        return Divide(Totals<Pairs>(sums + at[i], sums + at[i + 1], weights + (size_t)i * Pairs,
                                    start),
                      inverse);
    };
    int i = 0;
    for (; i + 8 <= n; i += 8, out += 24) {
        // Pixels 0 2 4 6 in the low half, 1 3 5 7 in the high, then put in order.
        const __m256i words01 = _mm256_packs_epi32(quotients(i), quotients(i + 2));
        const __m256i words23 = _mm256_packs_epi32(quotients(i + 4), quotients(i + 6));
        const __m256i bytes = _mm256_shuffle_epi8(
            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words01, words23), inOrder), squeeze);
        _mm_storeu_si128((__m128i*)out, _mm256_castsi256_si128(bytes));
        const __m128i high = _mm256_extracti128_si256(bytes, 1);
        _mm_storel_epi64((__m128i*)(out + 12), high);
        const uint32_t last = (uint32_t)_mm_extract_epi32(high, 2);
        std::memcpy(out + 20, &last, 4);
    }
    for (; i < n; i += 2, out += 6) {
        const bool both = i + 1 < n;
        const __m256i bytes = PairBytes<Pairs>(sums, at, weights, i, both, start, inverse);
        const uint32_t first = (uint32_t)_mm256_extract_epi32(bytes, 0);
        const uint32_t second = (uint32_t)_mm256_extract_epi32(bytes, 4);
        std::memcpy(out, &first, 3);
        if (both)
            std::memcpy(out + 3, &second, 3);
    }
}

using ShrinkBlockFn = void (*)(const uint16_t*, const int*, const PairWeights*, int,
                               unsigned char*, int, float);
const ShrinkBlockFn kShrinkBlocks[] = {nullptr, ShrinkBlock<1>, ShrinkBlock<2>, ShrinkBlock<3>,
                                       ShrinkBlock<4>};

}  // namespace

bool ShrinkRowAvx2(const RowPlan& plan, const unsigned char* const* rows, const uint16_t* w,
                   int count, unsigned char* out)
{
    // A block's last pairs may read a column or two unsummed.
    uint16_t sums[kShrinkBlockValues] = {};
    __m256i ws[258];
    for (int i = 0; i < count; ++i)
        ws[i] = _mm256_set1_epi16((short)w[i]);
    const SumRowsFn sumRows = kSumRows[count <= 4 ? count : 0];
    for (int x = 0, b = 0; x < plan.columns; x += kShrinkBlock, ++b) {
        const int n = plan.columns - x < kShrinkBlock ? plan.columns - x : kShrinkBlock;
        if (b + 2 < plan.blocks)
            PrefetchRows(rows, count, plan.from[b + 2], plan.to[b + 2]);
        sumRows(rows, w, ws, count, (size_t)plan.from[b], (size_t)plan.to[b], sums);
        kShrinkBlocks[plan.pairs](sums, plan.at + x, plan.weights + (size_t)x * plan.pairs, n,
                                  out + (size_t)x * 3, plan.start, plan.inverse);
    }
    return true;
}

}  // namespace fw

#else

namespace fw {

bool ShrinkRowAvx2(const RowPlan&, const unsigned char* const*, const uint16_t*, int,
                   unsigned char*)
{
    return false;
}

}  // namespace fw

#endif
