// The bit reader under the LZW decoder: codes are packed least significant bit first and run
// on across the data sub-blocks, so the last two bytes of each sub-block are carried over.
#include "image/lzw_decoder.h"

int ReadSubBlock(std::FILE* file, unsigned char* buffer)
{
    int length = std::fgetc(file);
    if (length == EOF) return -1;
    if (length == 0) return 0;
    if (std::fread(buffer, static_cast<size_t>(length), 1, file) != 1) return -1;
    return length;
}

// Moves the tail of the current sub-block to the front and reads the next one behind it.
// A failed read is taken as the end of the data.
static void Refill(LzwBitReader& r, std::FILE* file)
{
    r.block[0] = r.block[r.bytesInBuffer - 2];
    r.block[1] = r.block[r.bytesInBuffer - 1];
    int length = ReadSubBlock(file, r.block + 2);
    if (length <= 0) {
        r.dataEnded = TRUE;
        length = 0;
    }
    r.bitPosition = r.bitPosition - r.bitCount + 16;
    r.bitCount = (2 + length) * 8;
    r.bytesInBuffer = 2 + length;
}

int LzwReadCode(LzwBitReader& r, std::FILE* file, int width, BOOL initialise)
{
    if (initialise) {
        r.bitPosition = 0;
        r.bitCount = 0;
        r.dataEnded = FALSE;
        r.bytesInBuffer = 2;
        return 0;
    }
    if (width < 1 || width > kLzwMaxBits) return -1;
    if (r.bitPosition + width >= r.bitCount) {
        if (r.dataEnded) return -1;
        // A code is at most 12 bits, so whatever is left of it lies in the two carried bytes;
        // sub-blocks shorter than that are followed until the code is complete.
        do {
            Refill(r, file);
        } while (!r.dataEnded && r.bitPosition + width > r.bitCount);
        if (r.bitPosition + width > r.bitCount) return -1;
    }
    // The code spans at most three bytes, all inside the block buffer.
    const unsigned char* p = r.block + (r.bitPosition >> 3);
    uint32_t raw = p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
    int code = static_cast<int>((raw >> (r.bitPosition & 7)) & ((1u << width) - 1));
    r.bitPosition += width;
    return code;
}
