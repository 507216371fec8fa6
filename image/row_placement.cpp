// Row placement: a row's piece of indices at a time, through a palette of 4-byte entries.
#include "image/row_placement.h"

#include <algorithm>
#include <cstring>

namespace {

// Interlaced images come in four passes: rows 0, 8, 16, ...; 4, 12, ...; 2, 6, ...; 1, 3, ...
constexpr int kPassStart[4] = {0, 4, 2, 1};
constexpr int kPassStep[4] = {8, 8, 4, 2};

void NextRow(RowPlacement& p)
{
    if (!p.interlaced) {
        ++p.row;
        return;
    }
    p.row += kPassStep[p.pass];
    while (p.row >= p.height && p.pass < 3) p.row = kPassStart[++p.pass];
}

unsigned char* PieceStart(const RowPlacement& p)
{
    return p.buffer + (size_t(p.row) * size_t(p.width) + size_t(p.x)) * 3;
}

// Moves on by n pixels, at most the rest of the row.
void Advance(RowPlacement& p, int n)
{
    p.x += n;
    p.left -= uint64_t(n);
    if (p.x == p.width) {
        p.x = 0;
        NextRow(p);
    }
}

// Eight pixels, from four pairs, as three little-endian words: 24 bytes. The indices are
// below kPairColours; the mask keeps a read inside the table whatever they are.
void Expand8(const uint64_t* pairs, const uint8_t* indices, unsigned char* out)
{
    uint64_t eight;
    std::memcpy(&eight, indices, 8);
    const auto pair = [&](int i) { return pairs[(eight >> (16 * i)) & (kPairColours * 256 - 1)]; };
    const uint64_t p1 = pair(1);
    const uint64_t p2 = pair(2);
    const uint64_t first = pair(0) | p1 << 48;
    const uint64_t second = p1 >> 16 | p2 << 32;
    const uint64_t third = p2 >> 32 | pair(3) << 16;
    std::memcpy(out, &first, 8);
    std::memcpy(out + 8, &second, 8);
    std::memcpy(out + 16, &third, 8);
}

int PieceLength(const RowPlacement& p, uint64_t n)
{
    return int(std::min<uint64_t>(n, uint64_t(p.width - p.x)));
}

}  // namespace

void StartPlacement(RowPlacement& p, unsigned char* buffer, int width, int height,
                    const unsigned char* colourTable, int colours, bool interlaced)
{
    p.buffer = buffer;
    p.width = width;
    p.height = height;
    p.interlaced = interlaced;
    p.row = p.pass = p.x = 0;
    p.left = uint64_t(width) * uint64_t(height);
    for (int i = 0; i < 256; ++i) {
        p.palette[i] = uint32_t(colourTable[512 + i]) | uint32_t(colourTable[256 + i]) << 8 |
                       uint32_t(colourTable[i]) << 16;
    }
    // Few colours make a small table of pairs, built in less time than it saves.
    p.byPairs = colours <= kPairColours;
    for (int b = 0; p.byPairs && b < colours; ++b) {
        for (int a = 0; a < colours; ++a) {
            p.pairs[a | b << 8] = p.palette[a] | uint64_t(p.palette[b]) << 24;
        }
    }
}

void PlaceIndices(RowPlacement& p, const uint8_t* indices, uint64_t n)
{
    while (n > 0) {
        const int piece = PieceLength(p, n);
        unsigned char* out = PieceStart(p);
        int i = 0;
        if (p.byPairs) {
            for (; i + 8 <= piece; i += 8) Expand8(p.pairs, indices + i, out + 3 * i);
        }
        // The rest a pixel at a time, four bytes each overlapping the next pixel's; the row's
        // last pixel gets three, as the next row may be written already.
        for (; i < piece - 1; ++i) std::memcpy(out + 3 * i, &p.palette[indices[i]], 4);
        if (i < piece) std::memcpy(out + 3 * i, &p.palette[indices[i]], 3);
        indices += piece;
        n -= uint64_t(piece);
        Advance(p, piece);
    }
}

void PlaceBlack(RowPlacement& p, uint64_t n)
{
    while (n > 0) {
        const int piece = PieceLength(p, n);
        std::memset(PieceStart(p), 0, size_t(piece) * 3);
        n -= uint64_t(piece);
        Advance(p, piece);
    }
}
