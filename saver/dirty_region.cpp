/*
 * Each mark feeds two records: the rectangles to present, which Take clips, hands out and empties,
 * and the written box, which outlives Take and is dropped by Blackened. A third rectangle,
 * m_known, lies inside both and lets MarkPixel skip repeated pixels. Whatever empties either
 * record must therefore empty m_known too.
 */
#include "dirty_region.h"

#include <algorithm>

namespace {

int64_t Area(const BufferRect& r)
{
    // Widened before multiplying, since the product of two int sides can overflow an int.
    return (int64_t)(r.x1 - r.x0) * (r.y1 - r.y0);
}

BufferRect Union(const BufferRect& a, const BufferRect& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
            std::max(a.y1, b.y1)};
}

// What joining the two would present that neither holds (negative when they overlap).
int64_t JoinCost(const BufferRect& a, const BufferRect& b)
{
    return Area(Union(a, b)) - Area(a) - Area(b);
}

BufferRect Intersect(const BufferRect& a, const BufferRect& b)
{
    BufferRect r = {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
                    std::min(a.y1, b.y1)};
    return r.x0 < r.x1 && r.y0 < r.y1 ? r : BufferRect{};
}

}  // namespace

void DirtyRegion::Known(const BufferRect& changed)
{
    m_known = Intersect(changed, m_written);
}

void DirtyRegion::Join(int i, const BufferRect& r)
{
    m_rects[i] = Union(m_rects[i], r);
    Known(m_rects[i]);
}

void DirtyRegion::MarkAll()
{
    m_bAll = true;
    m_known = m_bWritten ? m_written : BufferRect{};
}

// A rectangle that adds nothing to a held one is joined to it; otherwise it takes a free place,
// and when there is none it joins the one that grows the least.
void DirtyRegion::Mark(const BufferRect& r)
{
    if (r.x1 <= r.x0 || r.y1 <= r.y0)
        return;
    // Grown before Known runs, because Known cuts the changed rectangle to this box.
    m_written = m_bWritten ? Union(m_written, r) : r;
    m_bWritten = true;
    if (m_bAll) {
        m_known = m_written;
        return;
    }
    int best = -1;
    int64_t bestCost = 0;
    for (int i = 0; i < m_nRects; ++i) {
        const int64_t cost = JoinCost(m_rects[i], r);
        // Beside {0,0,4,1}, the pixel {4,0,5,1} costs 5 - 4 - 1 = 0 and joins; {6,0,7,1} costs 7 -
        // 4 - 1 = 2 and does not.
        if (cost <= 0) {
            Join(i, r);
            return;
        }
        if (best < 0 || cost < bestCost) {
            best = i;
            bestCost = cost;
        }
    }
    if (m_nRects < kMaxRects) {
        m_rects[m_nRects++] = r;
        Known(r);
        return;
    }
    Join(best, r);
}

int DirtyRegion::Take(int width, int height, BufferRect* out)
{
    int n = 0;
    if (m_bAll) {
        if (width > 0 && height > 0)
            out[n++] = {0, 0, width, height};
    } else {
        for (int i = 0; i < m_nRects; ++i) {
            const BufferRect& r = m_rects[i];
            BufferRect c = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, width),
                           std::min(r.y1, height)};
            if (c.x0 < c.x1 && c.y0 < c.y1)
                out[n++] = c;
        }
    }
    Discard();
    return n;
}

void DirtyRegion::Discard()
{
    m_bAll = false;
    m_nRects = 0;
    m_known = {};
}

void DirtyRegion::Blackened()
{
    // Mark sets m_bWritten again, so the flag is cleared only afterwards. A m_known left standing
    // would keep later pixels out of the new written box.
    if (m_bWritten)
        Mark(m_written);
    m_bWritten = false;
    m_known = {};
}
