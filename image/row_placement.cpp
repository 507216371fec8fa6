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

int PieceLength(const RowPlacement& p, uint64_t n)
{
    return int(std::min<uint64_t>(n, uint64_t(p.width - p.x)));
}

}  // namespace

void StartPlacement(RowPlacement& p, unsigned char* buffer, int width, int height,
                    const unsigned char* colourTable, bool interlaced)
{
    p.buffer = buffer;
    p.width = width;
    p.height = height;
    p.interlaced = interlaced;
    p.row = p.pass = p.x = 0;
    p.left = uint64_t(width) * uint64_t(height);
    for (int i = 0; i < 256; ++i) {
        p.palette[i][0] = colourTable[512 + i];
        p.palette[i][1] = colourTable[256 + i];
        p.palette[i][2] = colourTable[i];
        p.palette[i][3] = 0;
    }
}

void PlaceIndices(RowPlacement& p, const uint8_t* indices, uint64_t n)
{
    while (n > 0) {
        const int piece = PieceLength(p, n);
        unsigned char* out = PieceStart(p);
        // Four bytes a pixel, each store overlapping the next pixel's; the row's last pixel
        // gets three, as the next row may be written already.
        for (int i = 0; i < piece - 1; ++i) std::memcpy(out + 3 * i, p.palette[indices[i]], 4);
        std::memcpy(out + 3 * (piece - 1), p.palette[indices[piece - 1]], 3);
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
