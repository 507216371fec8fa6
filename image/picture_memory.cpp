#include "image/picture_memory.h"

#include "platform/memory.h"

#include <cstdint>

bool PictureFits(int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    const uint64_t buffer = uint64_t(width) * uint64_t(height) * 3;
    if (buffer > UINT32_MAX) return false;
    return 2 * buffer <= fw::AvailablePhysicalMemory() / 2;
}
