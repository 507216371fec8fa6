/*
 * Stores a triangle's corners, measures its sides and row extent, and pulls it inside an image;
 * SideLength reads corners by index through X and Y, the rest use the fields directly.
 */
#include "triangle_rec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

TriangleRec& TriangleRec::Clear()
{
    return Set(0, 0, 0, 0, 0, 0);
}

TriangleRec& TriangleRec::Set(int xA, int yA, int xB, int yB, int xC, int yC)
{
    x0 = xA;
    y0 = yA;
    x1 = xB;
    y1 = yB;
    x2 = xC;
    y2 = yC;
    return *this;
}

TriangleRec& TriangleRec::CopyFrom(const TriangleRec& other)
{
    *this = other;
    return *this;
}

int TriangleRec::X(int k) const
{
    // No range check: any k other than 0 or 1 means vertex 2.
    return k == 0 ? x0 : k == 1 ? x1 : x2;
}

int TriangleRec::Y(int k) const
{
    return k == 0 ? y0 : k == 1 ? y1 : y2;
}

void TriangleRec::SetVertex(int k, int x, int y)
{
    (k == 0 ? x0 : k == 1 ? x1 : x2) = x;
    (k == 0 ? y0 : k == 1 ? y1 : y2) = y;
}

double TriangleRec::SideLength(int k) const
{
    // Wraps round, so side 2 runs from vertex 2 back to vertex 0.
    int e = (k + 1) % 3;
    // 64-bit differences: any two ints, even far apart, subtract without overflow.
    double dx = (double)((int64_t)X(k) - X(e));
    double dy = (double)((int64_t)Y(k) - Y(e));
    return std::sqrt(dx * dx + dy * dy);
}

int TriangleRec::MaxY() const
{
    return std::max({y0, y1, y2});
}

int TriangleRec::MinY() const
{
    return std::min({y0, y1, y2});
}

// The upper bound is applied last and wins: with nSize 0, v = -5 becomes 0, then -1.
static void ClampOne(int& v, int nSize)
{
    if (v < 0)
        v = 0;
    int64_t top = (int64_t)nSize - 1;   // no overflow for any size
    if (v > top)
        v = (int)std::max<int64_t>(top, INT32_MIN);
}

// Each coordinate is clamped on its own, so a triangle partly outside changes shape, and one
// wholly outside flattens onto the border.
void TriangleRec::Clamp(int nWidth, int nHeight)
{
    ClampOne(x0, nWidth);
    ClampOne(x1, nWidth);
    ClampOne(x2, nWidth);
    ClampOne(y0, nHeight);
    ClampOne(y1, nHeight);
    ClampOne(y2, nHeight);
}
