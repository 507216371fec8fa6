// Built with AVX2 (cmake/vector_paths.cmake); run only where the processor has it.
#include "pixel_expand.h"

#ifdef __AVX2__
#include <immintrin.h>

namespace fw {

namespace {

// Two loads of 16 bytes, 12 apart, one in each half of a register.
__m256i LoadPair(const unsigned char* p, int second)
{
    const __m128i lo = _mm_loadu_si128((const __m128i*)p);
    const __m128i hi = _mm_loadu_si128((const __m128i*)(p + second));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

}  // namespace

// Thirty-two pixels at a time, eight a register; the last load starts 4 bytes early so as not
// to read past the 96 bytes.
int ExpandBgrAvx2(const unsigned char* bgr, uint32_t* out, int count, uint32_t fill)
{
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,
                                            0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i spreadLast =
        _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 4, 5, 6, -1, 7, 8, 9,
                         -1, 10, 11, 12, -1, 13, 14, 15, -1);
    const __m256i fills = _mm256_set1_epi32((int)fill);
    auto put = [&](int at, __m256i v, __m256i mask) {
        _mm256_storeu_si256((__m256i*)(out + at),
                            _mm256_or_si256(_mm256_shuffle_epi8(v, mask), fills));
    };
    int i = 0;
    for (; i + 32 <= count; i += 32, bgr += 96) {
        put(i, LoadPair(bgr, 12), spread);
        put(i + 8, LoadPair(bgr + 24, 12), spread);
        put(i + 16, LoadPair(bgr + 48, 12), spread);
        put(i + 24, LoadPair(bgr + 72, 8), spreadLast);
    }
    return i;
}

}  // namespace fw

#else

namespace fw {

int ExpandBgrAvx2(const unsigned char*, uint32_t*, int, uint32_t)
{
    return 0;
}

}  // namespace fw

#endif
