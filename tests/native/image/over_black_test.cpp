// A decoder's pixels in the buffers' blue, green, red: channels swapped when the decoder gives
// red first, laid over black by their alpha, and at their upright places band by band.
#include "image/over_black.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr auto kBgr = ChannelOrder::kBlueGreenRed;
constexpr auto kRgb = ChannelOrder::kRedGreenBlue;

TEST(OverBlack, OnePixelInEachLayout)
{
    struct Case {
        ChannelOrder order;
        bool alpha;
        Bytes src;
        Bytes want;
    } cases[] = {
        {kBgr, true, {10, 20, 30, 255}, {10, 20, 30}},
        {kBgr, true, {10, 20, 30, 0}, {0, 0, 0}},
        {kBgr, true, {200, 100, 1, 128}, {100, 50, 1}},   // rounded to the nearest
        {kBgr, false, {10, 20, 30}, {10, 20, 30}},
        {kRgb, false, {10, 20, 30}, {30, 20, 10}},
        {kRgb, true, {10, 20, 30, 255}, {30, 20, 10}},
        {kRgb, true, {200, 100, 1, 128}, {1, 50, 100}},
    };
    for (const Case& c : cases) {
        const DecodedRows rows = {c.src.data(), c.src.size(), c.alpha, c.order};
        Bytes out(3, 7);
        LayOverBlack(rows, 0, 1, 1, fw::PlacementFor(1, 1, 1), out.data());
        EXPECT_EQ(out, c.want) << "src " << int(c.src[0]) << " alpha " << c.alpha << " order "
                               << int(c.order);
    }
}

// A picture 3 wide and 2 high, to be turned a quarter clockwise, given a row at a time from a
// band whose rows carry a byte of padding: it lands 2 wide and 3 high.
TEST(OverBlack, BandsLandAtTheirUprightPlaces)
{
    const int width = 3, height = 2;
    const size_t stride = width * 3 + 1;
    auto red = [](int x, int y) { return static_cast<unsigned char>(10 * y + x + 1); };
    Bytes out(size_t(width) * height * 3, 0);
    const fw::Placement at = fw::PlacementFor(6, width, height);
    for (int top = 0; top < height; ++top) {
        Bytes band(stride, 0xEE);
        for (int x = 0; x < width; ++x) {
            band[size_t(x) * 3] = red(x, top);
            band[size_t(x) * 3 + 1] = red(x, top) + 100;
            band[size_t(x) * 3 + 2] = red(x, top) + 200;
        }
        LayOverBlack({band.data(), stride, false, kRgb}, top, 1, width, at, out.data());
    }
    // Upright row x, column height - 1 - y holds stored pixel (x, y).
    Bytes want(out.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t(x) * height + (height - 1 - y)) * 3;
            want[i] = red(x, y) + 200;
            want[i + 1] = red(x, y) + 100;
            want[i + 2] = red(x, y);
        }
    EXPECT_EQ(out, want);
}

}  // namespace
