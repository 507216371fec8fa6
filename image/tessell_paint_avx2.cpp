// Built with AVX2 (cmake/vector_paths.cmake); run only where the processor has it.
#include "tessell_paint.h"

#ifdef __AVX2__
#include <immintrin.h>

namespace fw {

// Two windows at a time, one in each half of a register: their shuffles lie side by side.
NarrowAt PaintNarrowAvx2(const BlockPattern& pattern, const uint32_t* colours, int count,
                         unsigned char* out, size_t bytes)
{
    NarrowAt at = {0, 0, 0};
    for (; at.byte + 32 <= bytes; at.byte += 32) {
        const int low = at.colour + pattern.first[at.window];
        const int high = at.colour + pattern.first[at.window + 1];
        if (high + 4 > count)
            break;   // the row's last colours: the narrower path moves its loads back
        const __m256i four = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128((const __m128i*)(colours + low))),
            _mm_loadu_si128((const __m128i*)(colours + high)), 1);
        const __m256i shuffle = _mm256_loadu_si256((const __m256i*)pattern.shuffle[at.window]);
        _mm256_storeu_si256((__m256i*)(out + at.byte), _mm256_shuffle_epi8(four, shuffle));
        if ((at.window += 2) == pattern.windows) {
            at.window = 0;
            at.colour += pattern.colours;
        }
    }
    return at;
}

// A block's bytes repeat every 3: three registers hold 96 of them, from its start. Stores 32
// apart, the last one ending at the block's end (a third register's bytes, since 3 divides the
// block's bytes and 64 = 1 mod 3): nothing written past the block.
int PaintWideAvx2(const uint32_t* colours, int blocks, size_t blockBytes, size_t lastBytes,
                  unsigned char* out)
{
    if (blockBytes <= 32 || lastBytes <= 32)
        return 0;
    const __m256i from0 = _mm256_setr_epi8(0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,
                                           0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1);
    const __m256i from32 = _mm256_setr_epi8(2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0,
                                            1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0);
    const __m256i from64 = _mm256_setr_epi8(1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2,
                                            0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2);
    for (int j = 0; j < blocks; ++j, out += blockBytes) {
        const size_t n = j == blocks - 1 ? lastBytes : blockBytes;
        const __m256i c = _mm256_set1_epi32((int)colours[j]);
        const __m256i r0 = _mm256_shuffle_epi8(c, from0);
        const __m256i r1 = _mm256_shuffle_epi8(c, from32);
        const __m256i r2 = _mm256_shuffle_epi8(c, from64);
        size_t s = 0;
        for (; s + 96 < n; s += 96) {
            _mm256_storeu_si256((__m256i*)(out + s), r0);
            _mm256_storeu_si256((__m256i*)(out + s + 32), r1);
            _mm256_storeu_si256((__m256i*)(out + s + 64), r2);
        }
        if (s + 32 < n)
            _mm256_storeu_si256((__m256i*)(out + s), r0);
        if (s + 64 < n)
            _mm256_storeu_si256((__m256i*)(out + s + 32), r1);
        _mm256_storeu_si256((__m256i*)(out + n - 32), r2);
    }
    return blocks;
}

}  // namespace fw

#else

namespace fw {

NarrowAt PaintNarrowAvx2(const BlockPattern&, const uint32_t*, int, unsigned char*, size_t)
{
    return {0, 0, 0};
}

int PaintWideAvx2(const uint32_t*, int, size_t, size_t, unsigned char*)
{
    return 0;
}

}  // namespace fw

#endif
