/*
 * Takes the kernel's MemAvailable figure from /proc/meminfo, or else multiplies the free pages by
 * the page size.
 */
#include "kernel_memory_x11.h"

#include <cstdio>
#include <unistd.h>

namespace fw {

uint64_t KernelAvailableMemory()
{
    if (std::FILE* info = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        unsigned long long kib = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, info))
            found = std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1;
        std::fclose(info);
        // The figure is in KiB: 2048 becomes 2048 << 10 = 2097152 bytes.
        if (found)
            return uint64_t(kib) << 10;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, which would turn into a huge unsigned number.
    return pages > 0 && size > 0 ? uint64_t(pages) * uint64_t(size) : 0;
}

}  // namespace fw
