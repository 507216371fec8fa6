// Triangles, EraseTriangles and 3-Color Triangles: chains of triangles, each step halving the
// chain's triangle at its longest side, painting one half and keeping the other.
#include "effects/triangle_rec.h"
#include "effects/triangle_span.h"
#include "saver/random.h"
#include "saver/saver_wnd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kRevealMode = 4;
constexpr int kClearMode = 5;

// Which vertex each half replaces by the midpoint, per split side, when the coin shows 1; a
// coin of 0 swaps the two.
constexpr int kOutVertex[3] = {0, 2, 0};
constexpr int kPaintVertex[3] = {1, 1, 2};

// Runs cycles of one step per chain, each chain carrying on with the shared out record, until a
// cycle in which none of the chains from nFirstCounted on splits, or the stop flag.
void RunChains(CSaverWnd& wnd, TriangleRec* chains, const int* modes, int nChains,
               int nFirstCounted)
{
    TriangleRec out;
    out.Clear();
    if (wnd.m_bStop)
        return;
    for (;;) {
        BOOL r = FALSE;
        for (int i = 0; i < nChains; ++i) {
            BOOL split = wnd.SplitTriangle(chains[i], out, modes[i]);
            if (wnd.m_bStop)
                return;
            if (i >= nFirstCounted)
                r = r || split;
            chains[i].CopyFrom(out);
        }
        wnd.ShowWorkIfShowing();
        wnd.BusyWait();
        if (!r || wnd.m_bStop)
            break;
    }
    wnd.ShowWorkIfShowing();
}

// Copies one channel's byte of every pixel from begin to end. Sixteen pixels are three 16-byte
// vectors blended through a mask, since a loop of single bytes three apart costs a load and a
// store each.
void CopyChannel(unsigned char* work, const unsigned char* image, size_t begin, size_t end,
                 size_t byte)
{
    typedef uint64_t Vec __attribute__((vector_size(16)));
    unsigned char pattern[3 * sizeof(Vec)] = {};
    for (size_t i = byte; i < sizeof pattern; i += 3)
        pattern[i] = 0xFF;
    Vec mask[3];
    std::memcpy(mask, pattern, sizeof mask);
    size_t o = begin;
    for (; end - o >= sizeof pattern; o += sizeof pattern)
        for (int k = 0; k < 3; ++k) {
            Vec w, s;
            std::memcpy(&w, work + o + k * sizeof(Vec), sizeof w);
            std::memcpy(&s, image + o + k * sizeof(Vec), sizeof s);
            w = (w & ~mask[k]) | (s & mask[k]);
            std::memcpy(work + o + k * sizeof(Vec), &w, sizeof w);
        }
    for (o += byte; o < end; o += 3)
        work[o] = image[o];
}

// Applies the paint mode to the pixels left .. right of row y: whole pixels revealed, pixels
// cleared, or one channel (the mode's number) revealed; written straight, marked by the caller.
void PaintRow(CSaverWnd& wnd, int nMode, int y, int left, int right)
{
    size_t begin, end;
    if (!SpanBytes(wnd, left, right, y, begin, end))
        return;
    if (nMode == kRevealMode) {
        std::memcpy(wnd.m_pWork + begin, wnd.m_pImage + begin, end - begin);
    } else if (nMode == kClearMode) {
        std::memset(wnd.m_pWork + begin, 0, end - begin);
    } else {
        CopyChannel(wnd.m_pWork, wnd.m_pImage, begin, end, ChannelByte(nMode));
    }
}

// Three chains that cover one part of the frame (the picture, or one monitor's picture when
// each has its own): the triangle on its bottom side and the two above it.
void CoverPart(const BufferRect& p, TriangleRec* chains)
{
    const int x1 = p.x1 - 1, y1 = p.y1 - 1, half = p.x0 + (p.x1 - p.x0) / 2;
    chains[0].Set(p.x0, y1, half, p.y0, x1, y1);
    chains[1].Set(p.x0, p.y0, half, p.y0, p.x0, y1);
    chains[2].Set(half, p.y0, x1, p.y0, x1, y1);
}

// Two chains that cover the part the other way: its two halves across the diagonal.
void CoverPartMirrored(const BufferRect& p, TriangleRec* chains)
{
    const int x1 = p.x1 - 1, y1 = p.y1 - 1;
    chains[0].Set(x1, y1, x1, p.y0, p.x0, y1);
    chains[1].Set(p.x0, p.y0, x1, p.y0, p.x0, y1);
}

}  // namespace

void CSaverWnd::ShowTriangles(BOOL bErase)
{
    const std::vector<BufferRect> parts = PictureParts();
    std::vector<TriangleRec> chains(parts.size() * 3);
    for (size_t i = 0; i < parts.size(); ++i)
        CoverPart(parts[i], &chains[i * 3]);
    const std::vector<int> modes(chains.size(), bErase ? kClearMode : kRevealMode);
    RunChains(*this, chains.data(), modes.data(), (int)chains.size(), 0);
}

void CSaverWnd::ShowPlanarTriangles()
{
    // Red, red, red, green, green, blue, blue, blue, each colour's chains of every part
    // together; only the blue steps decide the end.
    const std::vector<BufferRect> parts = PictureParts();
    const size_t n = parts.size();
    std::vector<TriangleRec> chains(n * 8);
    std::vector<int> modes(n * 8, 2);
    for (size_t i = 0; i < n; ++i) {
        CoverPart(parts[i], &chains[i * 3]);
        CoverPartMirrored(parts[i], &chains[n * 3 + i * 2]);
    }
    std::copy_n(chains.begin(), n * 3, chains.begin() + n * 5);   // blue as red
    std::fill(modes.begin(), modes.begin() + n * 3, 0);
    std::fill(modes.begin() + n * 3, modes.begin() + n * 5, 1);
    RunChains(*this, chains.data(), modes.data(), (int)chains.size(), (int)n * 5);
}

BOOL CSaverWnd::SplitTriangle(TriangleRec& t, TriangleRec& out, int nMode)
{
    if (m_bStop)
        return FALSE;
    PumpWaitingMessage();
    if (m_bStop)
        return FALSE;
    t.Clamp(m_nWidth, m_nHeight);
    double d[3] = {t.SideLength(0), t.SideLength(1), t.SideLength(2)};
    double dmax = std::max({d[0], d[1], d[2]});
    if (!(dmax > std::sqrt(2.0)))
        return FALSE;

    int side = d[0] == dmax ? 0 : d[1] == dmax ? 1 : 2;
    int a = side, b = (side + 1) % 3;
    // Clamped coordinates are not negative, so truncating the half sum rounds it down.
    int mx = (int)(((double)t.X(a) + t.X(b)) * 0.5);
    int my = (int)(((double)t.Y(a) + t.Y(b)) * 0.5);
    bool coin = SaverRand() % 2 != 0;
    TriangleRec p = t;
    out = t;
    out.SetVertex(coin ? kOutVertex[side] : kPaintVertex[side], mx, my);
    p.SetVertex(coin ? kPaintVertex[side] : kOutVertex[side], mx, my);

    p.Clamp(m_nWidth, m_nHeight);
    const TriangleSpans spans(p);
    // Every span lies in the triangle's box. One mark of the box costs less than a mark a row,
    // and the region's few rectangles then hold the cycle's boxes instead of rows joined across
    // the frame.
    m_changed.Mark({spans.m_nMinX, spans.m_nMinY, spans.m_nMaxX + 1, spans.m_nMaxY + 1});
    for (int y = spans.m_nMinY; y <= spans.m_nMaxY; ++y) {
        int left, right;
        if (spans.Row(y, &left, &right))
            PaintRow(*this, nMode, y, left, right);
    }
    out.Clamp(m_nWidth, m_nHeight);
    return TRUE;
}
