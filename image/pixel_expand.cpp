/*
 * Widens pixels with the widest vectors first, each path going on where the one before stopped: of
 * 55 pixels AVX2 can take 32, SSSE3 16 and the plain loop 7.
 */
#include "pixel_expand.h"

#include "platform/cpu_vectors.h"

namespace fw {

void ExpandBgr(const unsigned char* bgr, uint32_t* out, int count, uint32_t fill)
{
    const Vectors level = VectorLevel();
    int i = 0;
    if (level >= Vectors::kAvx2)
        i += ExpandBgrAvx2(bgr, out, count, fill);
    if (level >= Vectors::kSsse3)
        i += ExpandBgrSsse3(bgr + 3 * i, out + i, count - i, fill);
    for (bgr += 3 * i; i < count; ++i, bgr += 3)
        out[i] = fill | bgr[0] | uint32_t(bgr[1]) << 8 | uint32_t(bgr[2]) << 16;
}

}  // namespace fw
