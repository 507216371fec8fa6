// 3 Color Squares: the squares subdivision run on each colour channel by itself, one rectangle
// of red, one of green, one of blue in turn, each channel from its own random grid.
#include "image/channel.h"
#include "saver/saver_wnd.h"
#include "square_geometry.h"

#include <cstddef>
#include <new>

namespace {

// A channel's edge value: -1 while the edge is still to be scanned, else its one value.
constexpr int kUnscanned = -1;

struct PlaneBounds {
    int x0, x1, y0, y1;
    int edgeY0, edgeY1, edgeX0, edgeX1;
    int nChannel;
};

CPlaneRect* NewRect(int x0, int y0, int x1, int y1, int edgeY0, int edgeY1, int edgeX0,
                    int edgeX1, int nChannel)
{
    return new (std::nothrow) CPlaneRect(x0, y0, x1, y1, edgeY0, edgeY1, edgeX0, edgeX1, nChannel);
}

// Grid cell (i, j) of an a x b grid.
CPlaneRect* NewGridRect(const CSaverWnd& wnd, int i, int j, int a, int b, const BufferRect& part,
                        int nChannel)
{
    const SquareBounds c = PartCell(i, j, a, b, part, wnd.m_nWidth, wnd.m_nHeight);
    return NewRect(c.x0, c.y0, c.x1, c.y1, kUnscanned, kUnscanned, kUnscanned, kUnscanned,
                   nChannel);
}

void ScanEdge(CSaverWnd& wnd, const PlaneBounds& r, TileEdge which, int& edge)
{
    if (edge != kUnscanned)
        return;
    bool first = true;
    int v = 0;
    WalkTileEdge(which, r.x0, r.x1, r.y0, r.y1, [&](int64_t x, int64_t y) {
        const int w = wnd.RevealChannel(r.nChannel, (int)x, (int)y);
        if (first) {
            v = w;
            edge = v;
            first = false;
        } else if (w != v) {
            edge = kUnscanned;
        }
    });
}

// Writes the value into the channel's byte of every interior pixel; the other bytes stay.
void FillInterior(CSaverWnd& wnd, const PlaneBounds& r, int value)
{
    const size_t byte = ChannelByte(r.nChannel);
    const size_t width = (size_t)wnd.m_nWidth;
    wnd.m_changed.Mark({r.x0 + 1, r.y0 + 1, r.x1, r.y1});
    for (int y = r.y0 + 1; y < r.y1; ++y) {
        unsigned char* out = wnd.m_pWork + ((size_t)y * width + (size_t)r.x0 + 1) * 3 + byte;
        for (int x = r.x0 + 1; x < r.x1; ++x, out += 3)
            *out = (unsigned char)value;
    }
}

// Cuts the rectangle in two; the half with the higher columns or rows is pushed last, and the
// edge along the cut is scanned anew in each half.
void CutRect(CPlaneRectStack& stack, const PlaneBounds& r)
{
    SquareBounds a, b;
    const int c = r.nChannel;
    if (CutAcrossLongerSide({r.x0, r.x1, r.y0, r.y1}, r.edgeX0 != kUnscanned,
                            r.edgeX1 != kUnscanned, r.edgeY0 != kUnscanned,
                            r.edgeY1 != kUnscanned, a, b)) {
        stack.Push(NewRect(a.x0, a.y0, a.x1, a.y1, r.edgeY0, kUnscanned, r.edgeX0, r.edgeX1, c));
        stack.Push(NewRect(b.x0, b.y0, b.x1, b.y1, kUnscanned, r.edgeY1, r.edgeX0, r.edgeX1, c));
    } else {
        stack.Push(NewRect(a.x0, a.y0, a.x1, a.y1, r.edgeY0, r.edgeY1, r.edgeX0, kUnscanned, c));
        stack.Push(NewRect(b.x0, b.y0, b.x1, b.y1, r.edgeY0, r.edgeY1, kUnscanned, r.edgeX1, c));
    }
}

}  // namespace

// Red is pushed so that it starts at the top right, green at the bottom left, blue at the top
// left, on each picture part in turn. Records left by a stopped run stay in the stacks until the
// window goes.
void CSaverWnd::ShowPlanarSquares()
{
    const std::vector<BufferRect> parts = PictureParts();
    int a = DrawGridCount();
    int b = DrawGridCount();
    for (int i = 0; i < a; ++i)
        for (int j = 0; j < b; ++j)
            for (const BufferRect& part : parts)
                m_stackRed.Push(NewGridRect(*this, i, j, a, b, part, 0));
    a = DrawGridCount();
    b = DrawGridCount();
    for (int i = a - 1; i >= 0; --i)
        for (int j = b - 1; j >= 0; --j)
            for (const BufferRect& part : parts)
                m_stackGreen.Push(NewGridRect(*this, i, j, a, b, part, 1));
    a = DrawGridCount();
    b = DrawGridCount();
    for (int i = a - 1; i >= 0; --i)
        for (int j = 0; j < b; ++j)
            for (const BufferRect& part : parts)
                m_stackBlue.Push(NewGridRect(*this, i, j, a, b, part, 2));

    // The counter counts cycles of three steps, the last one (all three idle) included.
    int counter = 0;
    while (!m_bStop) {
        const BOOL r0 = PlanarSquaresStep(&m_stackRed);
        const BOOL r1 = PlanarSquaresStep(&m_stackGreen);
        const BOOL r2 = PlanarSquaresStep(&m_stackBlue);
        CountStep(counter);
        if (!r0 && !r1 && !r2)
            break;
    }
    ShowWorkIfShowing();
}

BOOL CSaverWnd::PlanarSquaresStep(CPlaneRectStack* pStack)
{
    if (m_bStop)
        return FALSE;
    PumpWaitingMessage();
    if (m_bStop)
        return FALSE;
    CPlaneRect* p = pStack->Pop();
    if (p == nullptr)
        return FALSE;
    PlaneBounds r = {p->x0,     p->x1,     p->y0,     p->y1,      p->edgeY0,
                     p->edgeY1, p->edgeX0, p->edgeX1, p->nChannel};

    ScanEdge(*this, r, TileEdge::kY0, r.edgeY0);
    ScanEdge(*this, r, TileEdge::kY1, r.edgeY1);
    ScanEdge(*this, r, TileEdge::kX0, r.edgeX0);
    ScanEdge(*this, r, TileEdge::kX1, r.edgeX1);
    delete p;

    if ((int64_t)r.x1 <= (int64_t)r.x0 + 1 || (int64_t)r.y1 <= (int64_t)r.y0 + 1)
        return TRUE;   // no interior
    if (r.edgeX1 == r.edgeX0 && r.edgeY1 == r.edgeY0 && r.edgeX1 == r.edgeY0 &&
        r.edgeY0 != kUnscanned) {
        FillInterior(*this, r, r.edgeY0);
        return TRUE;
    }
    CutRect(*pStack, r);
    return TRUE;
}
