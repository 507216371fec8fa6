// Built with SSSE3 (cmake/vector_paths.cmake); run only where the processor has it.
#include "tessell_paint.h"

#ifdef __SSSE3__
#include <cstring>
#include <tmmintrin.h>

namespace fw {

// A window whose four colours would pass the row's last loads the last four instead, its
// shuffle moved up by as many; the bytes past the row that it then takes are never stored.
size_t PaintNarrowSsse3(const BlockPattern& pattern, const uint32_t* colours, int count,
                        unsigned char* out, size_t bytes, NarrowAt at)
{
    for (; at.byte < bytes; at.byte += 16) {
        int first = at.colour + pattern.first[at.window];
        __m128i shuffle = _mm_loadu_si128((const __m128i*)pattern.shuffle[at.window]);
        if (first + 4 > count) {
            const int back = first + 4 - count;
            shuffle = _mm_add_epi8(shuffle, _mm_set1_epi8((char)(4 * back)));
            first -= back;
        }
        const __m128i v =
            _mm_shuffle_epi8(_mm_loadu_si128((const __m128i*)(colours + first)), shuffle);
        if (at.byte + 16 <= bytes) {
            _mm_storeu_si128((__m128i*)(out + at.byte), v);
        } else {
            unsigned char last[16];
            _mm_storeu_si128((__m128i*)last, v);
            std::memcpy(out + at.byte, last, bytes - at.byte);
        }
        if (++at.window == pattern.windows) {
            at.window = 0;
            at.colour += pattern.colours;
        }
    }
    return bytes;
}

}  // namespace fw

#else

namespace fw {

size_t PaintNarrowSsse3(const BlockPattern&, const uint32_t*, int, unsigned char*, size_t,
                        NarrowAt)
{
    return 0;
}

}  // namespace fw

#endif
