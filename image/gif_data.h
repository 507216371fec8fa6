// The image data of a GIF image as one run of bytes: its sub-blocks gathered without their
// length bytes, so that a code is read with one 8-byte load and a shift.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

constexpr size_t kGifDataCapacity = size_t(1) << 16;

struct GifData {
    std::FILE* file = nullptr;
    // + 8: the load of a code may reach 8 bytes past the last gathered byte.
    unsigned char bytes[kGifDataCapacity + 8] = {};
    size_t length = 0;           // bytes gathered
    uint64_t bitPosition = 0;    // next bit to read, counted from bit 0 of bytes[0]
    bool ended = false;          // the terminator came, or the file failed: nothing more follows
};

// Reads one sub-block into buffer (at least 255 bytes): its length 1..255, 0 for the
// terminator, -1 when the file ends or cannot be read.
int ReadSubBlock(std::FILE* file, unsigned char* buffer);

void StartGifData(GifData& data, std::FILE* file);

// Moves the unread bytes to the front and gathers sub-blocks behind them while there is room.
// A sub-block the file cut short is dropped, and ends the data like the terminator.
void GatherSubBlocks(GifData& data);

inline uint64_t BitsLeft(const GifData& data)
{
    return uint64_t(data.length) * 8 - data.bitPosition;
}

// The code of the given bits at a position; the bits must lie within the gathered bytes.
inline unsigned PeekCode(const unsigned char* bytes, uint64_t bitPosition, unsigned mask)
{
    uint64_t word;
    std::memcpy(&word, bytes + (bitPosition >> 3), sizeof word);
    return unsigned(word >> (bitPosition & 7)) & mask;
}

// The next code of width bits, gathering more data if needed; -1 when the data ends before
// the code does.
int ReadCode(GifData& data, int width);
