// Pictures for the two squares styles.
#pragma once
#include <cstdint>

// Every byte at least 0x80, so a revealed pixel is never black, and neighbours differ.
inline uint32_t Noise(int x, int y)
{
    uint32_t h = (uint32_t)x * 73856093u ^ (uint32_t)y * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) | 0x808080;
}

// 24 x 32, made for 2 x 2 grids (tiles split at column 12 and row 16). Flat lines and a flat
// block among noise, so that both the fill and the cut along kept edges are taken:
// - the bottom left tile's border has sides of one colour and top and bottom of another;
// - the top left tile (cut across its rows) has one flat colour along its left column;
// - a flat block fills most of the top right tile.
// No flat colour has a byte of 0x80 or more, no two share a byte value, and each lies in
// rectangles that do not touch; so no tile border of one colour (or one channel value) holds
// anything else, and a complete run copies the picture exactly.
inline constexpr int kFlatAndBusyWidth = 24, kFlatAndBusyHeight = 32;
inline uint32_t FlatAndBusy(int x, int y)
{
    const uint32_t sides = 0x102030, ends = 0x405060, left = 0x031323, block = 0x6A7A7C;
    if ((x == 0 && y >= 1 && y <= 15) || (x == 12 && y <= 15))
        return sides;
    if ((y == 0 && x <= 11) || (y == 16 && x <= 12))
        return ends;
    if (x == 0 && y >= 17)
        return left;
    if (x >= 14 && y >= 18)
        return block;
    return Noise(x, y);
}
