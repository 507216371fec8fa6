/*
 * Reports the free physical memory in bytes, or 0 when the system cannot tell.
 */
#include "memory.h"

#include <windows.h>

namespace fw {

uint64_t AvailablePhysicalMemory()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return status.ullAvailPhys;
}

}  // namespace fw
