// Built with AVX2 (cmake/vector_paths.cmake); run only where the processor has it. The rows of
// area_shrink.cpp's general shrink, to the same bytes: the source rows summed two at a time
// (pmaddwd) into 32-bit sums, then each pixel's three channels in one register.
#include "image/area_shrink_rows.h"

#ifdef __AVX2__
#include <immintrin.h>

#include <cstring>

namespace fw {
namespace {

// The 16 sums of the source values from k over all rows, the rows taken in pairs (a last odd
// one with a partner of weight 0).
void Sum16(const unsigned char* const* rows, const __m256i* pairWeights, int count, size_t k,
           uint32_t* out)
{
    __m256i lo = _mm256_setzero_si256(), hi = _mm256_setzero_si256();
    for (int i = 0; i < count; i += 2) {
        const unsigned char* b = rows[i + 1 < count ? i + 1 : i];
        const __m256i x = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(rows[i] + k)));
        const __m256i y = _mm256_cvtepu8_epi16(_mm_loadu_si128((const __m128i*)(b + k)));
        // Values 0-3 and 8-11 in lo, 4-7 and 12-15 in hi.
        const __m256i w = pairWeights[i / 2];
        lo = _mm256_add_epi32(lo, _mm256_madd_epi16(_mm256_unpacklo_epi16(x, y), w));
        hi = _mm256_add_epi32(hi, _mm256_madd_epi16(_mm256_unpackhi_epi16(x, y), w));
    }
    _mm256_storeu_si256((__m256i*)out, _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256((__m256i*)(out + 8), _mm256_permute2x128_si256(lo, hi, 0x31));
}

// Sums of all values; no load past a row's end, the last 16 summed again from the end.
void SumRows(const unsigned char* const* rows, const uint32_t* weights, int count, size_t values,
             uint32_t* column)
{
    if (values < 16) {
        for (size_t k = 0; k < values; ++k) {
            uint32_t s = 0;
            for (int i = 0; i < count; ++i)
                s += weights[i] * rows[i][k];
            column[k] = s;
        }
        return;
    }
    __m256i pairWeights[129];
    for (int i = 0; i < count; i += 2) {
        const uint32_t second = i + 1 < count ? weights[i + 1] : 0;
        pairWeights[i / 2] = _mm256_set1_epi32((int)(weights[i] | second << 16));
    }
    for (size_t k = 0; k + 16 <= values; k += 16)
        Sum16(rows, pairWeights, count, k, column + k);
    if (values % 16 != 0)
        Sum16(rows, pairWeights, count, values - 16, column + values - 16);
}

// A pixel's three means, as RoundedMean gives them, in the low three bytes.
uint32_t Means(__m128i totals, __m128i half, __m256d inverse)
{
    const __m256d lift = _mm256_set1_pd(0x1p-38);
    const __m256d sums = _mm256_cvtepi32_pd(_mm_add_epi32(totals, half));
    const __m128i q = _mm256_cvttpd_epi32(_mm256_add_pd(_mm256_mul_pd(sums, inverse), lift));
    const __m128i words = _mm_packs_epi32(q, q);
    return (uint32_t)_mm_cvtsi128_si32(_mm_packus_epi16(words, words));
}

}  // namespace

bool ShrinkGeneralRowAvx2(const GeneralRowPlan& plan, const unsigned char* const* rows,
                          const uint32_t* weights, int count, uint32_t* column,
                          unsigned char* out)
{
    if (count > 258)
        return false;
    SumRows(rows, weights, count, plan.values, column);
    const __m128i half = _mm_set1_epi32((int)plan.half);
    const __m256d inverse = _mm256_set1_pd(plan.inverse);
    const uint32_t* w = plan.weights;
    for (int x = 0; x < plan.columns; ++x, out += 3) {
        // The fourth lane sums the next column's blue: not used.
        __m128i total = _mm_setzero_si128();
        const uint32_t* s = column + (size_t)plan.first[x] * 3;
        for (int c = 0; c < plan.taps; ++c, ++w, s += 3) {
            const __m128i v = _mm_loadu_si128((const __m128i*)s);
            total = _mm_add_epi32(total, _mm_mullo_epi32(v, _mm_set1_epi32((int)*w)));
        }
        const uint32_t pixel = Means(total, half, inverse);
        std::memcpy(out, &pixel, 3);
    }
    return true;
}

}  // namespace fw

#else

namespace fw {

bool ShrinkGeneralRowAvx2(const GeneralRowPlan&, const unsigned char* const*, const uint32_t*,
                          int, uint32_t*, unsigned char*)
{
    return false;
}

}  // namespace fw

#endif
