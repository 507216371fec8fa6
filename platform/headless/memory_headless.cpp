// Settable figures, so that tests can show what a machine short of memory, or a process short
// of address space, refuses.
#include "memory.h"

#include "memory_hooks.h"

#include <algorithm>
#include <functional>

namespace fw {

namespace {
uint64_t g_available = headless::kDefaultAvailableMemory;
std::vector<uint64_t> g_freePieces;
}  // namespace

uint64_t AvailablePhysicalMemory()
{
    return g_available;
}

// Largest block first, each in the smallest piece that holds it, as an allocator would.
bool AddressSpaceHolds(std::vector<uint64_t> sizes)
{
    if (g_freePieces.empty())
        return true;
    std::vector<uint64_t> pieces = g_freePieces;
    std::sort(sizes.begin(), sizes.end(), std::greater<uint64_t>());
    for (uint64_t size : sizes) {
        uint64_t* best = nullptr;
        for (uint64_t& piece : pieces)
            if (piece >= size && (!best || piece < *best))
                best = &piece;
        if (!best)
            return false;
        *best -= size;
    }
    return true;
}

namespace headless {

void SetAvailableMemory(uint64_t bytes)
{
    g_available = bytes;
}

void SetFreeAddressPieces(std::vector<uint64_t> pieces)
{
    g_freePieces = std::move(pieces);
}

}  // namespace headless
}  // namespace fw
