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

// Large pages need a right that a screen saver's user does not have.
void AdviseHugePages(unsigned char*, size_t)
{
}

}  // namespace fw
