#include "triangle_span.h"

#include <algorithm>
#include <cstdint>

namespace {

// Crossings are 64-bit so that the markers below and the one-pixel widening never overflow.
constexpr int64_t kBelowInts = (int64_t)INT32_MIN - 1;
constexpr int64_t kAboveInts = (int64_t)INT32_MAX + 1;

int Saturate(int64_t v)
{
    return (int)std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
}

// Where the whole line of side k meets row y. A horizontal side never meets it inside; a
// crossing beyond the int range is not converted (that would be undefined) and stays outside.
int64_t Crossing(const TriangleRec& t, int k, int y, int maxX)
{
    int e = (k + 1) % 3;
    int xa = t.X(k), ya = t.Y(k), xb = t.X(e), yb = t.Y(e);
    if (xa == xb)
        return xa;
    double s = ((double)yb - ya) / ((double)xb - xa);
    if (s == 0.0)
        return (int64_t)maxX + 10;
    double b = ya - xa * s;
    double c = (y - b) / s + 0.5;
    if (c > -2147483649.0 && c < 2147483648.0)
        return (int64_t)c;   // truncates toward zero
    return c < 0 ? kBelowInts : kAboveInts;
}

}  // namespace

BOOL TriangleRowSpan(TriangleRec t, int y, int* pLeft, int* pRight)
{
    int minX = 32760, maxX = -32760, minY = 32760, maxY = -32760;
    for (int k = 0; k < 3; ++k) {
        minX = std::min(minX, t.X(k));
        maxX = std::max(maxX, t.X(k));
        minY = std::min(minY, t.Y(k));
        maxY = std::max(maxY, t.Y(k));
    }
    if (y < minY || y > maxY) {
        *pLeft = Saturate((int64_t)minX - 2);
        *pRight = Saturate((int64_t)minX - 1);
        return FALSE;
    }

    int64_t c0 = Crossing(t, 0, y, maxX), c1 = Crossing(t, 1, y, maxX), c2 = Crossing(t, 2, y, maxX);
    auto inside = [&](int64_t c) { return c >= minX && c <= maxX; };
    bool in0 = inside(c0), in1 = inside(c1), in2 = inside(c2);
    int64_t lo, hi;
    if (in0 && in1 && in2) {
        lo = std::min({c0, c1, c2});
        hi = std::max({c0, c1, c2});
    } else if (in0 && in1) {
        lo = std::min(c0, c1);
        hi = std::max(c0, c1);
    } else if (in0 && in2) {
        lo = std::min(c0, c2);
        hi = std::max(c0, c2);
    } else if (in0) {
        lo = hi = c0;
    } else if (in1 && in2) {
        lo = std::min(c1, c2);
        hi = std::max(c1, c2);
    } else if (in1) {
        lo = hi = c1;
    } else {
        lo = hi = c2;
    }
    *pLeft = Saturate(std::max(lo - 1, (int64_t)minX));
    *pRight = Saturate(std::min(hi + 1, (int64_t)maxX));
    return TRUE;
}
