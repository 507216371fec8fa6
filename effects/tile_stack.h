// The tiles waiting in the squares style: one program-wide stack of heap records, and the walk
// of a tile's border that both squares styles share.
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

// The four edges split a closed rectangle's border so that each border pixel is scanned once.
// Each edge starts with the pixel named first, visited even when the rest of its range is empty;
// visit(x, y) gets coordinates widened so that the bound one beyond the last cannot overflow.
enum class TileEdge { kY0, kY1, kX0, kX1 };

template <typename Visit>
void WalkTileEdge(TileEdge edge, int x0, int x1, int y0, int y1, Visit visit)
{
    switch (edge) {
    case TileEdge::kY0:   // stops short of (x1, y0), which is edge X1's
        for (int64_t x = x0; x == x0 || x < x1; ++x)
            visit(x, (int64_t)y0);
        break;
    case TileEdge::kY1:   // owns both its corners
        for (int64_t x = x0; x == x0 || x <= x1; ++x)
            visit(x, (int64_t)y1);
        break;
    case TileEdge::kX0:   // holds neither corner
        for (int64_t y = (int64_t)y0 + 1; y == (int64_t)y0 + 1 || y < y1; ++y)
            visit((int64_t)x0, y);
        break;
    case TileEdge::kX1:
        for (int64_t y = y0; y == y0 || y < y1; ++y)
            visit((int64_t)x1, y);
        break;
    }
}
