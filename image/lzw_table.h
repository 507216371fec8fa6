// The LZW string table. A code's string is kept as its tail, the last one to eight bytes, and
// the code of the string before that tail, whose length is a multiple of eight: a string is
// written forward with one 8-byte store per eight bytes, never walked byte by byte. The tails
// are stored as they lie in a little-endian word, as on every machine the program runs on.
#pragma once
#include <cstdint>
#include <cstring>

constexpr int kLzwMaxBits = 12;
constexpr int kLzwTableSize = 1 << kLzwMaxBits;   // 4096 codes
constexpr int kLzwMaxString = 4098;                // the longest string damaged data can make

// A code without a string of its own that stays fixed: the clear and end codes, and entries
// that name a later code (only damaged data makes them); they are decoded link by link.
constexpr uint16_t kUnsettled = 0xFFFF;

struct LzwEntry {
    uint64_t tail = 0;       // last (lengthMinus1 % 8) + 1 bytes, the first in the low byte
    uint16_t lengthMinus1 = 0;
    uint16_t head = 0;       // code of the bytes before the tail, when there are any
    uint16_t prefix = 0;     // unsettled entries: the code this entry extends
    uint8_t suffix = 0;      // unsettled entries: the byte it adds
};

// Writes the string of a settled entry at out, and up to 7 bytes of no meaning after it;
// gives its first byte.
inline uint8_t WriteString(const LzwEntry* table, const LzwEntry& entry, uint8_t* out)
{
    uint8_t* at = out + (entry.lengthMinus1 & ~7u);
    uint64_t chunk = entry.tail;
    std::memcpy(at, &chunk, 8);
    for (unsigned code = entry.head; at > out; code = table[code].head) {
        at -= 8;
        chunk = table[code].tail;
        std::memcpy(at, &chunk, 8);
    }
    return uint8_t(chunk);
}

// The settled entry for the string of a settled entry followed by one byte.
inline LzwEntry Extend(const LzwEntry& previous, uint16_t previousCode, uint8_t byte)
{
    LzwEntry e;
    e.lengthMinus1 = uint16_t(previous.lengthMinus1 + 1);
    const unsigned at = e.lengthMinus1 & 7u;   // the byte's place in its tail
    if (at == 0) {
        e.tail = byte;
        e.head = previousCode;
    } else {
        const uint64_t below = (uint64_t(1) << (8 * at)) - 1;
        e.tail = (previous.tail & below) | (uint64_t(byte) << (8 * at));
        e.head = previous.head;
    }
    return e;
}
