// The LZW string table. A code's string is kept as its tail, the last one to eight bytes, and
// the code of the string before that tail, whose length is a multiple of eight: a string is
// written forward with one 8-byte store per eight bytes, never walked byte by byte. The tails
// are stored as they lie in a little-endian word, as on every machine the program runs on.
// The fields are separate arrays so that the hot loop moves whole words, never a packed
// entry assembled in memory.
#pragma once
#include <cstdint>
#include <cstring>

constexpr int kLzwMaxBits = 12;
constexpr int kLzwTableSize = 1 << kLzwMaxBits;   // 4096 codes
constexpr int kLzwMaxString = 4098;                // the longest string damaged data can make

// A code without a string of its own that stays fixed: the clear and end codes, and entries
// that name a later code (only damaged data makes them); they are decoded link by link.
constexpr uint16_t kUnsettled = 0xFFFF;

struct LzwTable {
    uint64_t tail[kLzwTableSize];   // last (lengthMinus1 % 8) + 1 bytes, the first lowest
    uint16_t lengthMinus1[kLzwTableSize];   // kUnsettled for unsettled entries
    uint16_t head[kLzwTableSize];     // code of the bytes before the tail, when there are any
    uint16_t prefix[kLzwTableSize];   // unsettled entries: the code this entry extends
    uint8_t suffix[kLzwTableSize];    // unsettled entries: the byte it adds
};

// Writes the string of a settled code at out, and up to 7 bytes of no meaning after it;
// gives its first byte.
inline uint8_t WriteString(const LzwTable& t, unsigned code, uint8_t* out)
{
    uint8_t* at = out + (t.lengthMinus1[code] & ~7u);
    uint64_t chunk = t.tail[code];
    std::memcpy(at, &chunk, 8);
    while (at > out) {
        code = t.head[code];
        at -= 8;
        chunk = t.tail[code];
        std::memcpy(at, &chunk, 8);
    }
    return uint8_t(chunk);
}

// A settled string's fields, held in registers by the hot loop.
struct LzwString {
    uint64_t tail;
    unsigned lengthMinus1;
    unsigned head;
};

inline LzwString StringOf(const LzwTable& t, unsigned code)
{
    return {t.tail[code], t.lengthMinus1[code], t.head[code]};
}

// Enters at code the string s of code previous followed by byte.
inline void EnterExtended(LzwTable& t, unsigned code, const LzwString& s, unsigned previous,
                          uint8_t byte)
{
    const unsigned lengthMinus1 = s.lengthMinus1 + 1;
    const unsigned at = lengthMinus1 & 7u;   // the byte's place in its tail
    const uint64_t below = (uint64_t(1) << (8 * at)) - 1;
    t.tail[code] = at == 0 ? byte : (s.tail & below) | (uint64_t(byte) << (8 * at));
    t.head[code] = uint16_t(at == 0 ? previous : s.head);
    t.lengthMinus1[code] = uint16_t(lengthMinus1);
}
