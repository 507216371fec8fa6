/*
 * Tells how much memory can be had now, by the kernel's own estimate, and whether blocks of given
 * sizes fit in the address space together, by holding them all mapped at once.
 */
#include "memory.h"

#include "kernel_memory_x11.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

namespace fw {

uint64_t AvailablePhysicalMemory()
{
    return KernelAvailableMemory();
}

// Each block is mapped without access, largest first, which takes no memory, and unmapped again.
bool AddressSpaceHolds(std::vector<uint64_t> sizes)
{
    std::sort(sizes.begin(), sizes.end(), std::greater<uint64_t>());
    std::vector<std::pair<void*, size_t>> mapped;
    bool held = true;
    for (uint64_t size : sizes) {
        if (size == 0)
            continue;
        // A size beyond SIZE_MAX would be cut short by the cast, so it counts as failed without a
        // call.
        void* block = size <= SIZE_MAX ? mmap(nullptr, size_t(size), PROT_NONE,
                                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)
                                       : MAP_FAILED;
        // The blocks mapped before the failure are in the list already, so the loop below still
        // releases them.
        if (block == MAP_FAILED) {
            held = false;
            break;
        }
        mapped.push_back({block, size_t(size)});
    }
    for (const auto& [block, size] : mapped)
        munmap(block, size);
    return held;
}

}  // namespace fw
