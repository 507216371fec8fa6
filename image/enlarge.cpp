#include "image/enlarge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

namespace {

// The two source pixels a destination pixel blends along one axis, and b's weight of 256.
struct Tap {
    int a, b;
    uint32_t weight;
};

// Destination pixel i's centre, (i + 1/2) * n / m - 1/2 in source pixels, in 1/256 steps;
// centres beyond the first or last source pixel take that pixel alone.
std::unique_ptr<Tap[]> Taps(int n, int m)
{
    std::unique_ptr<Tap[]> taps(new (std::nothrow) Tap[size_t(m)]);
    if (!taps)
        return taps;
    for (int i = 0; i < m; ++i) {
        const int64_t at = std::max<int64_t>((int64_t(2 * i + 1) * n * 256) / (int64_t(2) * m) - 128, 0);
        const int a = int(std::min<int64_t>(at >> 8, n - 1));
        taps[size_t(i)] = {a, std::min(a + 1, n - 1), a == n - 1 ? 0u : uint32_t(at & 255)};
    }
    return taps;
}

}  // namespace

std::unique_ptr<unsigned char[]> EnlargePicture(const unsigned char* pixels, int width, int height,
                                                int newWidth, int newHeight)
{
    const size_t row = size_t(width) * 3;
    std::unique_ptr<unsigned char[]> out(new (std::nothrow)
                                             unsigned char[size_t(newWidth) * size_t(newHeight) * 3]);
    std::unique_ptr<uint16_t[]> blended(new (std::nothrow) uint16_t[row]);
    const std::unique_ptr<Tap[]> across = Taps(width, newWidth);
    const std::unique_ptr<Tap[]> down = Taps(height, newHeight);
    if (!out || !blended || !across || !down)
        return nullptr;
    unsigned char* o = out.get();
    for (int y = 0; y < newHeight; ++y) {
        // The two rows blended first, at 256 times the value, then the columns of that row.
        const Tap& t = down[size_t(y)];
        const unsigned char* r0 = pixels + size_t(t.a) * row;
        const unsigned char* r1 = pixels + size_t(t.b) * row;
        for (size_t i = 0; i < row; ++i)
            blended[i] = uint16_t(r0[i] * (256 - t.weight) + r1[i] * t.weight);
        for (int x = 0; x < newWidth; ++x) {
            const Tap& s = across[size_t(x)];
            const uint16_t* p0 = &blended[size_t(s.a) * 3];
            const uint16_t* p1 = &blended[size_t(s.b) * 3];
            for (int c = 0; c < 3; ++c)
                *o++ = (unsigned char)((p0[c] * (256 - s.weight) + p1[c] * s.weight + 32768) >> 16);
        }
    }
    return out;
}
