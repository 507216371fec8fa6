// Squares, and erasing with squares: a random grid of tiles, each revealed along its border and
// filled at once when the border is of one colour, cut in two across its longer side otherwise.
#include "saver/saver_wnd.h"
#include "square_geometry.h"
#include "tile_stack.h"

#include <cstddef>

namespace {

// Reveals (or when erasing blackens) one edge of the tile, if it is still to be scanned, and
// gives it the one colour it has or marks it for scanning again further in.
void ScanEdge(CSaverWnd& wnd, const TileRect& t, TileEdge which, uint32_t& edge, BOOL bErase)
{
    if (!EdgeUnscanned(edge))
        return;
    bool first = true;
    uint32_t v = 0;
    WalkTileEdge(which, t.x0, t.x1, t.y0, t.y1, [&](int64_t x, int64_t y) {
        uint32_t w = 0;
        wnd.RevealPixel((uint32_t)x, (uint32_t)y, w);
        if (bErase)
            wnd.ClearPixel((uint32_t)x, (uint32_t)y);
        if (first) {
            v = w;
            edge = v;
            first = false;
        } else if (w != v) {
            edge |= kEdgeUnscanned;
        }
    });
}

// The interior, row by row, straight into the work buffer; the source is not read.
void FillInterior(CSaverWnd& wnd, const TileRect& t, uint32_t colour)
{
    const size_t width = (size_t)wnd.m_nWidth;
    wnd.m_changed.Mark({t.x0 + 1, t.y0 + 1, t.x1, t.y1});
    for (int y = t.y0 + 1; y < t.y1; ++y) {
        unsigned char* out = wnd.m_pWork + ((size_t)y * width + (size_t)t.x0 + 1) * 3;
        for (int x = t.x0 + 1; x < t.x1; ++x, out += 3) {
            out[0] = colour & 0xFF;
            out[1] = (colour >> 8) & 0xFF;
            out[2] = (colour >> 16) & 0xFF;
        }
    }
}

// Cuts the tile in two; the half with the higher rows or columns goes on top, and the edge
// along the cut is scanned anew in each half.
void CutTile(const TileRect& t)
{
    SquareBounds a, b;
    if (CutAcrossLongerSide({t.x0, t.x1, t.y0, t.y1}, !EdgeUnscanned(t.edgeX0),
                            !EdgeUnscanned(t.edgeX1), !EdgeUnscanned(t.edgeY0),
                            !EdgeUnscanned(t.edgeY1), a, b)) {
        PushTile(a.x0, a.y0, a.x1, a.y1, t.edgeY0, kEdgeUnscanned, t.edgeX0, t.edgeX1);
        PushTile(b.x0, b.y0, b.x1, b.y1, kEdgeUnscanned, t.edgeY1, t.edgeX0, t.edgeX1);
    } else {
        PushTile(a.x0, a.y0, a.x1, a.y1, t.edgeY0, t.edgeY1, t.edgeX0, kEdgeUnscanned);
        PushTile(b.x0, b.y0, b.x1, b.y1, t.edgeY0, t.edgeY1, kEdgeUnscanned, t.edgeX1);
    }
}

}  // namespace

void CSaverWnd::ShowSquares(BOOL bErase)
{
    // The grid over each picture part, cell by cell in turn, so every monitor moves on at once.
    const std::vector<BufferRect> parts = PictureParts();
    const int cols = DrawGridCount();
    const int rows = DrawGridCount();
    for (int g = 0; g < cols; ++g)
        for (int l = 0; l < rows; ++l)
            for (const BufferRect& p : parts) {
                const SquareBounds c = PartCell(g, l, cols, rows, p, m_nWidth, m_nHeight);
                PushTile(c.x0, c.y0, c.x1, c.y1, kEdgeUnscanned, kEdgeUnscanned, kEdgeUnscanned,
                         kEdgeUnscanned);
            }

    // The counter counts the steps after the first.
    if (SquaresStep(bErase)) {
        int counter = 0;
        while (!m_bStop) {
            CountStep(counter);
            if (!SquaresStep(bErase))
                break;
        }
    }
    ShowWorkIfShowing();
    ClearTiles();
}

// Erasing tests the source colours while it blackens, so it cuts the tiles as drawing would.
BOOL CSaverWnd::SquaresStep(BOOL bErase)
{
    TileRect t;
    if (!PopTile(t))
        return FALSE;
    PumpWaitingMessage();
    if (m_bStop)
        return FALSE;

    ScanEdge(*this, t, TileEdge::kY0, t.edgeY0, bErase);
    ScanEdge(*this, t, TileEdge::kY1, t.edgeY1, bErase);
    ScanEdge(*this, t, TileEdge::kX0, t.edgeX0, bErase);
    ScanEdge(*this, t, TileEdge::kX1, t.edgeX1, bErase);

    if ((int64_t)t.x1 <= (int64_t)t.x0 + 1 || (int64_t)t.y1 <= (int64_t)t.y0 + 1)
        return TRUE;   // no interior
    if (t.edgeX0 == t.edgeX1 && t.edgeY0 == t.edgeY1 && t.edgeY0 == t.edgeX1 &&
        !EdgeUnscanned(t.edgeY0)) {
        FillInterior(*this, t, bErase ? 0u : t.edgeY0);
        return TRUE;
    }
    CutTile(t);
    return TRUE;
}
