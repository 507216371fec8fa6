// A settable figure, so that tests can show what a machine short of memory refuses.
#include "memory.h"

#include "memory_hooks.h"

namespace fw {

namespace {
uint64_t g_available = headless::kDefaultAvailableMemory;
}

uint64_t AvailablePhysicalMemory()
{
    return g_available;
}

namespace headless {

void SetAvailableMemory(uint64_t bytes)
{
    g_available = bytes;
}

}  // namespace headless
}  // namespace fw
