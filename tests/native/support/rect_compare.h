// Rectangles compared and printed in the tests' assertions.
#pragma once
#include "platform/sys.h"

#include <ostream>

// Found by the comparisons of RECT, which lives in the global namespace.
inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& os, const RECT& r)
{
    return os << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}
