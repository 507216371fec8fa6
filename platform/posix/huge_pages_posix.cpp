// Huge pages on Linux, for the program and the tests' stand-in alike: transparent huge pages for
// the advised range (the kernel's default mode gives them only there), from the first whole huge
// page inside it.
#include "memory.h"

#include <cstdint>
#include <sys/mman.h>

namespace fw {

void AdviseHugePages(unsigned char* buffer, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const uintptr_t huge = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(buffer) + huge - 1) & ~(huge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(buffer) + bytes) & ~(huge - 1);
    // Only advice: where the kernel has no huge pages, the buffer is as before.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)buffer;
    (void)bytes;
#endif
}

}  // namespace fw
