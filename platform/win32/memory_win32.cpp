#include "memory.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace fw {

namespace {

// A heap block this large is a mapping of its own, with the heap's header before it.
constexpr uint64_t kHeapHeader = 64 << 10;

}  // namespace

uint64_t AvailablePhysicalMemory()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return status.ullAvailPhys;
}

// Asks the system itself, largest block first: under Wine the pieces that VirtualQuery calls
// reserved are Wine's, and a new block may still be placed there. Reserving takes no memory.
bool AddressSpaceHolds(std::vector<uint64_t> sizes)
{
    std::sort(sizes.begin(), sizes.end(), std::greater<uint64_t>());
    std::vector<void*> reserved;
    bool held = true;
    for (uint64_t size : sizes) {
        if (size == 0)
            continue;
        void* block = size <= SIZE_MAX - kHeapHeader
                          ? VirtualAlloc(nullptr, SIZE_T(size + kHeapHeader), MEM_RESERVE,
                                         PAGE_NOACCESS)
                          : nullptr;
        if (!block) {
            held = false;
            break;
        }
        reserved.push_back(block);
    }
    for (void* block : reserved)
        VirtualFree(block, 0, MEM_RELEASE);
    return held;
}

// Large pages need a right that a screen saver's user does not have.
void AdviseHugePages(unsigned char*, size_t)
{
}

}  // namespace fw
