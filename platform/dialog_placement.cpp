#include "dialog_placement.h"

namespace fw {

namespace {

// The start of a span of the given length centred on [lo, hi), kept inside [min, max).
int CentredStart(int length, int lo, int hi, int min, int max)
{
    int start = (lo + hi) / 2 - length / 2;
    if (start + length > max)
        start = max - length;
    if (start < min)
        start = min;
    return start;
}

}  // namespace

RECT CentredRect(int width, int height, const RECT& centreOn, const RECT& workArea)
{
    int left = CentredStart(width, centreOn.left, centreOn.right, workArea.left, workArea.right);
    int top = CentredStart(height, centreOn.top, centreOn.bottom, workArea.top, workArea.bottom);
    return {left, top, left + width, top + height};
}

}  // namespace fw
