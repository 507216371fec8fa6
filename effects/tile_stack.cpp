// One stack for the program: only one squares run exists at a time, and it empties the stack
// when it ends.
#include "tile_stack.h"

#include <new>

namespace {
TileRect* g_top = nullptr;
}

TileRect* PushTile(int x0, int y0, int x1, int y1, uint32_t edgeY0, uint32_t edgeY1,
                   uint32_t edgeX0, uint32_t edgeX1)
{
    TileRect* t = new (std::nothrow) TileRect{x0, x1, y0, y1, edgeY0, edgeY1, edgeX0, edgeX1, g_top};
    if (t != nullptr)
        g_top = t;
    return t;
}

BOOL PopTile(TileRect& out)
{
    TileRect* t = g_top;
    if (t == nullptr)
        return FALSE;
    out.x0 = t->x0;
    out.x1 = t->x1;
    out.y0 = t->y0;
    out.y1 = t->y1;
    out.edgeY0 = t->edgeY0;
    out.edgeY1 = t->edgeY1;
    out.edgeX0 = t->edgeX0;
    out.edgeX1 = t->edgeX1;
    g_top = t->pNext;
    delete t;
    return TRUE;
}

void ClearTiles()
{
    while (TileRect* t = g_top) {
        g_top = t->pNext;
        delete t;
    }
}
