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
        const int64_t centre = int64_t(2 * i + 1) * n * 256 / (int64_t(2) * m) - 128;
        const int64_t at = std::max<int64_t>(centre, 0);
        const int a = int(std::min<int64_t>(at >> 8, n - 1));
        taps[size_t(i)] = {a, std::min(a + 1, n - 1), a == n - 1 ? 0u : uint32_t(at & 255)};
    }
    return taps;
}

// A source row enlarged across, each value 256 times its own.
void Across(const unsigned char* row, const Tap* taps, int newWidth, uint16_t* out)
{
    for (int x = 0; x < newWidth; ++x, out += 3) {
        const unsigned char* p0 = row + size_t(taps[x].a) * 3;
        const unsigned char* p1 = row + size_t(taps[x].b) * 3;
        const uint32_t w1 = taps[x].weight, w0 = 256 - w1;
        out[0] = uint16_t(p0[0] * w0 + p1[0] * w1);
        out[1] = uint16_t(p0[1] * w0 + p1[1] * w1);
        out[2] = uint16_t(p0[2] * w0 + p1[2] * w1);
    }
}

}  // namespace

std::unique_ptr<unsigned char[]> EnlargePicture(const unsigned char* pixels, int width, int height,
                                                int newWidth, int newHeight)
{
    const size_t row = size_t(width) * 3, newRow = size_t(newWidth) * 3;
    std::unique_ptr<unsigned char[]> out(new (std::nothrow)
                                             unsigned char[newRow * size_t(newHeight)]);
    // Each source row is enlarged across once, into the slot of its parity: the two rows an
    // output row blends are neighbours, and they come in order.
    std::unique_ptr<uint16_t[]> across(new (std::nothrow) uint16_t[newRow * 2]);
    const std::unique_ptr<Tap[]> columns = Taps(width, newWidth);
    const std::unique_ptr<Tap[]> rows = Taps(height, newHeight);
    if (!out || !across || !columns || !rows)
        return nullptr;
    int held[2] = {-1, -1};
    auto sourceRow = [&](int y) {
        uint16_t* slot = &across[newRow * size_t(y & 1)];
        if (held[y & 1] != y) {
            Across(pixels + size_t(y) * row, columns.get(), newWidth, slot);
            held[y & 1] = y;
        }
        return slot;
    };
    unsigned char* o = out.get();
    for (int y = 0; y < newHeight; ++y, o += newRow) {
        const Tap& t = rows[size_t(y)];
        const uint16_t* r0 = sourceRow(t.a);
        const uint16_t* r1 = sourceRow(t.b);
        const uint32_t w1 = t.weight, w0 = 256 - w1;
        for (size_t i = 0; i < newRow; ++i)
            o[i] = (unsigned char)((r0[i] * w0 + r1[i] * w1 + 32768) >> 16);
    }
    return out;
}
