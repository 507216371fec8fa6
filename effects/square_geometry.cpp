/*
 * Draws the random grid size and cuts rectangles for both squares styles.
 */
#include "square_geometry.h"

#include "saver/random.h"

int DrawGridCount()
{
    // Unsigned, so a negative draw cannot give a negative remainder.
    return (int)((unsigned)SaverRand() % 3 + 2);
}

bool CutAcrossLongerSide(const SquareBounds& r, bool keepX0, bool keepX1, bool keepY0,
                         bool keepY1, SquareBounds& first, SquareBounds& second)
{
    const int mx = (int)(((int64_t)r.x0 + r.x1) / 2);
    const int my = (int)(((int64_t)r.y0 + r.y1) / 2);
    const SquareBounds inner = {keepX0 ? r.x0 : r.x0 + 1, keepX1 ? r.x1 : r.x1 - 1,
                                keepY0 ? r.y0 : r.y0 + 1, keepY1 ? r.y1 : r.y1 - 1};
    first = second = inner;
    // Columns 0 to 9, rows 0 to 5, no edge kept: mx is 4 and my 2, so columns 1 to 4 and 5 to 8,
    // each with rows 1 to 4.
    if (my - r.y0 > mx - r.x0) {
        first.y1 = my;
        second.y0 = my + 1;
        return true;
    }
    first.x1 = mx;
    second.x0 = mx + 1;
    return false;
}
