// The tiles waiting in the squares style: one program-wide stack of heap records.
#pragma once
#include "platform/sys.h"

#include <cstdint>

// Edge value of a tile: colour bytes b | g<<8 | r<<16, and in the top byte a flag: 0 when the
// edge is of that one colour, 1 when it is still to be scanned.
constexpr uint32_t kEdgeUnscanned = 0x01000000u;
inline bool EdgeUnscanned(uint32_t edge)
{
    return (edge >> 24) == 1;
}

struct TileRect {
    int x0;
    int x1;
    int y0;
    int y1;
    uint32_t edgeY0;
    uint32_t edgeY1;
    uint32_t edgeX0;
    uint32_t edgeX1;
    TileRect* pNext;
};

// Note the argument order x0, y0, x1, y1. Gives null, pushing nothing, when out of memory.
TileRect* PushTile(int x0, int y0, int x1, int y1, uint32_t edgeY0, uint32_t edgeY1,
                   uint32_t edgeX0, uint32_t edgeX1);
// Copies the top record's bounds and edges into out and frees it; FALSE when empty.
BOOL PopTile(TileRect& out);
void ClearTiles();
