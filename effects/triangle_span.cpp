#include "triangle_span.h"

#include <algorithm>

namespace {

// Crossings are 64-bit so that the markers below and the one-pixel widening never overflow.
constexpr int64_t kBelowInts = (int64_t)INT32_MIN - 1;
constexpr int64_t kAboveInts = (int64_t)INT32_MAX + 1;

int Saturate(int64_t v)
{
    return (int)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
}

}  // namespace

TriangleSpans::TriangleSpans(const TriangleRec& t)
    : m_nMinX(32760), m_nMaxX(-32760), m_nMinY(32760), m_nMaxY(-32760)
{
    for (int k = 0; k < 3; ++k) {
        m_nMinX = std::min(m_nMinX, t.X(k));
        m_nMaxX = std::max(m_nMaxX, t.X(k));
        m_nMinY = std::min(m_nMinY, t.Y(k));
        m_nMaxY = std::max(m_nMaxY, t.Y(k));

        const int e = (k + 1) % 3;
        const int xa = t.X(k), ya = t.Y(k), xb = t.X(e), yb = t.Y(e);
        Side& side = m_sides[k];
        side = {kVertical, xa, 0.0, 0.0};
        if (xa == xb)
            continue;
        side.slope = ((double)yb - ya) / ((double)xb - xa);
        side.kind = side.slope == 0.0 ? kHorizontal : kSloped;
        side.intercept = ya - xa * side.slope;
    }
}

// Where the whole line of a side meets row y. A horizontal side never meets it inside; a
// crossing beyond the int range is not converted (that would be undefined) and stays outside.
int64_t TriangleSpans::Crossing(const Side& side, int y) const
{
    if (side.kind == kVertical)
        return side.x;
    if (side.kind == kHorizontal)
        return (int64_t)m_nMaxX + 10;
    const double c = (y - side.intercept) / side.slope + 0.5;
    if (c > -2147483649.0 && c < 2147483648.0)
        return (int64_t)c;   // truncates toward zero
    return c < 0 ? kBelowInts : kAboveInts;
}

BOOL TriangleSpans::Row(int y, int* pLeft, int* pRight) const
{
    if (y < m_nMinY || y > m_nMaxY) {
        *pLeft = Saturate((int64_t)m_nMinX - 2);
        *pRight = Saturate((int64_t)m_nMinX - 1);
        return FALSE;
    }
    // Of the crossings that lie within the columns, the outermost two; when none does, the
    // last side's.
    int64_t lo = 0, hi = 0;
    bool any = false;
    for (int k = 0; k < 3; ++k) {
        const int64_t c = Crossing(m_sides[k], y);
        if (c < m_nMinX || c > m_nMaxX)
            continue;
        lo = any ? std::min(lo, c) : c;
        hi = any ? std::max(hi, c) : c;
        any = true;
    }
    if (!any)
        lo = hi = Crossing(m_sides[2], y);
    *pLeft = Saturate(std::max(lo - 1, (int64_t)m_nMinX));
    *pRight = Saturate(std::min(hi + 1, (int64_t)m_nMaxX));
    return TRUE;
}
