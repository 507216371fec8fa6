// The cuts both squares styles make of a rectangle from (0, 0) whose every edge holds several
// values: across the longer side, between columns on a tie, scanned lines left out.
#pragma once

struct CutBounds {
    int x0, x1, y0, y1;
};

struct CutCase {
    int x1, y1;   // 10 x 7 pixels is x1 = 9, y1 = 6
    CutBounds first, second;
};

inline constexpr CutCase kCutCases[] = {
    {9, 6, {1, 4, 1, 5}, {5, 8, 1, 5}},   // 10 wide, 7 high: between columns 4 and 5
    {8, 8, {1, 4, 1, 7}, {5, 7, 1, 7}},   // 9 by 9, a tie: between columns
    {6, 9, {1, 5, 1, 4}, {1, 5, 5, 8}},   // 7 wide, 10 high: between rows 4 and 5
};
