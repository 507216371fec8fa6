// The geometry both squares styles share: the random grid, the walk of a rectangle's border
// and the cut of a rectangle in two.
#pragma once
#include "saver/dirty_region.h"

#include <cstdint>

// Columns or rows of a random grid: 2 to 4.
int DrawGridCount();

// Grid line k of an n-part grid across length: k * length / n, unsigned, widened so it
// cannot wrap.
inline int GridLine(int k, int length, int n)
{
    return (int)((uint64_t)(unsigned)k * (uint32_t)length / (unsigned)n);
}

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

// A closed rectangle of columns x0 to x1 and rows y0 to y1.
struct SquareBounds {
    int x0, x1, y0, y1;
};

// Cell (i, j) of a cols x rows grid over a part of a frame frameWidth x frameHeight. The far
// lines lie one beyond the part, as they lie beyond a whole picture where no pixel is; where the
// frame goes on (each monitor's picture in one frame) they are the part's last pixels instead,
// so that no tile reaches into another picture.
inline SquareBounds PartCell(int i, int j, int cols, int rows, const BufferRect& part,
                             int frameWidth, int frameHeight)
{
    const auto line = [](int k, int begin, int length, int n, int frameEnd) {
        const int at = begin + GridLine(k, length, n);
        return at == begin + length && at < frameEnd ? at - 1 : at;
    };
    const int w = part.x1 - part.x0, h = part.y1 - part.y0;
    return {line(i, part.x0, w, cols, frameWidth), line(i + 1, part.x0, w, cols, frameWidth),
            line(j, part.y0, h, rows, frameHeight), line(j + 1, part.y0, h, rows, frameHeight)};
}

// Cuts r in two across its longer side, between columns on a tie. A border line whose edge was
// revealed in full (keep... false) is left out of both halves. The half with the lower columns
// or rows comes first. Gives true when the cut lies between rows.
bool CutAcrossLongerSide(const SquareBounds& r, bool keepX0, bool keepX1, bool keepY0,
                         bool keepY1, SquareBounds& first, SquareBounds& second);
