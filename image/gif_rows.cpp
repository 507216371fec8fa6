// Row operations of CGifReader on packed 24-bit pixel buffers.
#include "image/gif_reader.h"

#include "platform/memory.h"

#include <cstddef>
#include <cstring>
#include <new>

// Swaps or copies pixel rows without touching the reader's own fields: the flip exchanges rows
// from both ends inward in the caller's buffer, while the other routine leaves its source alone
// and hands back a new buffer.
BOOL CGifReader::FlipRows(unsigned char* buffer, uint32_t rowLength, int rowCount)
{
    if (buffer == nullptr) return FALSE;
    unsigned char* a = new (std::nothrow) unsigned char[rowLength];
    unsigned char* b = new (std::nothrow) unsigned char[rowLength];
    // Either allocation may have failed alone; delete[] on null does nothing, so both can be
    // released.
    if (a == nullptr || b == nullptr) {
        delete[] a;
        delete[] b;
        return FALSE;
    }
    // With 5 rows, i runs from 0 to 2, and at 2 the middle row is swapped with itself, unchanged.
    for (int i = 0; i < (rowCount + 1) / 2; ++i) {
        unsigned char* top = buffer + static_cast<size_t>(i) * rowLength;
        unsigned char* bottom = buffer + static_cast<size_t>(rowCount - 1 - i) * rowLength;
        std::memcpy(a, top, rowLength);
        std::memcpy(b, bottom, rowLength);
        std::memcpy(top, b, rowLength);
        std::memcpy(bottom, a, rowLength);
    }
    delete[] a;
    delete[] b;
    return TRUE;
}

unsigned char* CGifReader::MakeDibBits(const unsigned char* src, int width, int height,
                                       int& stride)
{
    if (src == nullptr || width < 0 || height < 0) return nullptr;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // Rounds the row's bits up to whole 32-bit units: width 5 has 15 bytes, and (120 + 31) / 32 *
    // 4 gives 16.
    const size_t paddedBytes = (static_cast<size_t>(width) * 24 + 31) / 32 * 4;
    // The stride is handed back as an int, so a longer row is refused.
    if (paddedBytes > INT32_MAX) return nullptr;
    unsigned char* bits = fw::NewBuffer(paddedBytes * height);
    if (bits == nullptr) return nullptr;
    for (int row = 0; row < height; ++row) {
        std::memcpy(bits + row * paddedBytes, src + row * rowBytes, rowBytes);
    }
    // Set only on success; a null return leaves the caller's stride as it was.
    stride = static_cast<int>(paddedBytes);
    return bits;
}
