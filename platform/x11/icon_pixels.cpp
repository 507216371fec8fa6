#include "icon_pixels.h"

#include <cstdint>

namespace fw::x11 {

namespace {

uint32_t Le(const unsigned char* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// One directory entry's image: a bitmap header, then rows of blue, green, red, alpha from the
// bottom up (the mask after them is not needed with alpha).
void AddImage(const unsigned char* image, size_t size, std::vector<unsigned long>& out)
{
    const uint32_t kHeader = 40;
    if (size < kHeader || Le(image, 4) != kHeader || Le(image + 14, 2) != 32 ||
        Le(image + 16, 4) != 0)
        return;
    const uint32_t width = Le(image + 4, 4), height = Le(image + 8, 4) / 2;   // with the mask
    if (width == 0 || height == 0 || width > 256 || height > 256 ||
        size - kHeader < size_t(width) * height * 4)
        return;
    out.push_back(width);
    out.push_back(height);
    for (uint32_t y = 0; y < height; ++y) {
        const unsigned char* row = image + kHeader + size_t(height - 1 - y) * width * 4;
        for (uint32_t x = 0; x < width; ++x)
            out.push_back(Le(row + x * 4, 4));   // little-endian BGRA is 0xAARRGGBB
    }
}

}  // namespace

std::vector<unsigned long> IconCardinals(const unsigned char* data, size_t size)
{
    std::vector<unsigned long> out;
    if (size < 6 || Le(data, 2) != 0 || Le(data + 2, 2) != 1)
        return out;
    const uint32_t count = Le(data + 4, 2);
    for (uint32_t i = 0; i < count && 6 + (i + 1) * 16 <= size; ++i) {
        const unsigned char* entry = data + 6 + i * 16;
        const uint32_t length = Le(entry + 8, 4), offset = Le(entry + 12, 4);
        if (offset <= size && length <= size - offset)
            AddImage(data + offset, length, out);
    }
    return out;
}

}  // namespace fw::x11
