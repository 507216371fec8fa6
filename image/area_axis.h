// One axis of a shrink by averaging, in units that make both sizes whole: source pixel i spans
// units i*m .. (i+1)*m and destination pixel d the units d*n .. (d+1)*n, n and m being the two
// sizes divided by their greatest common divisor. A destination pixel thus weighs n units in
// all, and a source pixel that it covers wholly weighs m.
#pragma once
#include <algorithm>
#include <cstdint>
#include <numeric>

namespace fw {

struct Axis {
    int64_t n, m;

    Axis(int src, int dst) : n(src / std::gcd(src, dst)), m(dst / std::gcd(src, dst)) {}
    int First(int d) const { return (int)(d * n / m); }
    int End(int d) const { return (int)(((d + 1) * n + m - 1) / m); }
    uint32_t Weight(int i, int d) const
    {
        return (uint32_t)(std::min((i + 1) * m, (d + 1) * n) - std::max(i * m, d * n));
    }
};

}  // namespace fw
