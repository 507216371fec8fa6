// The columns that a triangle style paints on one row of a triangle.
#pragma once
#include "effects/triangle_rec.h"
#include "platform/sys.h"

#include <cstdint>

// A triangle's rows, with each side's line worked out once for all of them.
class TriangleSpans {
public:
    explicit TriangleSpans(const TriangleRec& t);

    // TRUE with the inclusive span *pLeft .. *pRight on row y; FALSE (and an empty span left of
    // the triangle) when y lies outside the triangle's rows. The sides' whole lines are crossed,
    // so a span can reach past the outline, but never past the triangle's columns.
    BOOL Row(int y, int* pLeft, int* pRight) const;

    int m_nMinX, m_nMaxX, m_nMinY, m_nMaxY;

private:
    enum SideKind { kVertical, kHorizontal, kSloped };
    struct Side {
        SideKind kind;
        int x;              // a vertical side's column
        double slope, intercept;
    };
    int64_t Crossing(const Side& side, int y) const;

    Side m_sides[3];
};
