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

// A sum over total units (at most 2^32) to its mean, the nearest whole number, a half up, for
// means below 256: by a product, as a division of 64 bits cost the general shrink half its
// time. The sum plus half is below 2^41, so its double is exact; the product errs by less than
// 2^-44, and the 2^-38 added lifts a whole quotient clear of the one below, while one that is
// not whole lies at least 1 / total >= 2^-32 under the next.
struct RoundedMean {
    uint64_t half;
    double inverse;

    explicit RoundedMean(uint64_t total) : half(total / 2), inverse(1.0 / (double)total) {}
    unsigned char operator()(uint64_t sum) const
    {
        return (unsigned char)((double)(sum + half) * inverse + 0x1p-38);
    }
};

}  // namespace fw
