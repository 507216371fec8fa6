/*
 * Answers the program's question about available memory with the kernel's figure, in bytes.
 */
#include "memory.h"

#include "kernel_memory_x11.h"

namespace fw {

uint64_t AvailablePhysicalMemory()
{
    return KernelAvailableMemory();
}

}  // namespace fw
