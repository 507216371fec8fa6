// Built with SSSE3 (cmake/vector_paths.cmake); run only where the processor has it.
#include "pixel_expand.h"

#ifdef __SSSE3__
#include <tmmintrin.h>

namespace fw {

// Sixteen pixels at a time from four loads 12 bytes apart, of which the last starts 4 bytes
// early so as not to read past the 48 bytes.
int ExpandBgrSsse3(const unsigned char* bgr, uint32_t* out, int count, uint32_t fill)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i spreadLast =
        _mm_setr_epi8(4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1);
    const __m128i fills = _mm_set1_epi32((int)fill);
    auto put = [&](int at, __m128i v, __m128i mask) {
        _mm_storeu_si128((__m128i*)(out + at), _mm_or_si128(_mm_shuffle_epi8(v, mask), fills));
    };
    int i = 0;
    for (; i + 16 <= count; i += 16, bgr += 48) {
        put(i, _mm_loadu_si128((const __m128i*)bgr), spread);
        put(i + 4, _mm_loadu_si128((const __m128i*)(bgr + 12)), spread);
        put(i + 8, _mm_loadu_si128((const __m128i*)(bgr + 24)), spread);
        put(i + 12, _mm_loadu_si128((const __m128i*)(bgr + 32)), spreadLast);
    }
    return i;
}

}  // namespace fw

#else

namespace fw {

int ExpandBgrSsse3(const unsigned char*, uint32_t*, int, uint32_t)
{
    return 0;
}

}  // namespace fw

#endif
