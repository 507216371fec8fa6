#include "image/picture_memory.h"

#include "platform/memory.h"

#include <cstdint>

bool PictureFits(int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    const uint64_t row = uint64_t(width) * 3;
    const uint64_t buffer = row * uint64_t(height);
    if (buffer > UINT32_MAX) return false;
    const uint64_t stride = (row + 3) / 4 * 4;
    const uint64_t padded = stride == row ? 0 : stride * uint64_t(height);
    return 2 * buffer + padded <= fw::AvailablePhysicalMemory() / 2;
}
