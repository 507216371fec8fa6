// The program's GIF reader against today's (the oracle): the same pixels, size and message on
// real damaged files and on many made-up code streams, valid and damaged.
#include "gif_fixture.h"
#include "gif_oracle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace gif_fixture;

namespace {

class DecoderDifferential : public ::testing::Test {
protected:
    // Both readers keep the last global colour table: start both from the same one.
    void SetUp() override
    {
        const std::vector<Rgb> black(256, Rgb{0, 0, 0});
        const std::string path = WriteTempFile("sync.gif", SimpleGif(1, 1, black, {0}));
        ASSERT_EQ(DifferenceFromOracle(path), "");
    }
};

// A code stream that follows the decoder's own code width, with codes chosen at random:
// mostly known codes, with the string being defined, literals and, at the given rate, codes
// only damaged data has (clear and end codes, codes beyond the table, first codes beyond the
// literals).
Codes RandomCodes(std::mt19937& rng, int m, size_t count, double damage)
{
    const int clear = 1 << m;
    int next = clear + 2;
    int width = m + 1;
    bool first = true;
    Codes codes;
    std::uniform_real_distribution<double> chance(0, 1);
    for (size_t i = 0; i < count; ++i) {
        int code;
        const double c = chance(rng);
        if (c < damage / 3) code = clear;
        else if (c < damage / 2) code = clear + 1;
        else if (c < damage) code = std::uniform_int_distribution<int>(0, (1 << width) - 1)(rng);
        else if (c < 0.3 || first) code = std::uniform_int_distribution<int>(0, clear - 1)(rng);
        else if (c < 0.5) code = std::min(next, (1 << width) - 1);
        else code = std::uniform_int_distribution<int>(clear + 2, std::max(clear + 2, next - 1))(rng);
        if (code >= (1 << width)) code = clear;
        codes.push_back({code, width});
        if (code == clear) {
            next = clear + 2;
            width = m + 1;
            first = true;
        } else if (code != clear + 1 && !first && next < 4096) {
            if (++next >= (1 << width) && width < 12) ++width;
        } else {
            first = false;
        }
    }
    return codes;
}

}  // namespace

TEST_F(DecoderDifferential, RealDamagedFiles)
{
    for (const char* dir : {TEST_DATA_DIR "/damaged-gifs", TEST_DATA_DIR "/../../fuzz/corpus"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".gif") continue;
            EXPECT_EQ(DifferenceFromOracle(entry.path().string()), "") << entry.path();
        }
    }
}

TEST_F(DecoderDifferential, MadeUpCodeStreams)
{
    std::mt19937 rng(11);
    const std::vector<Rgb> palette = [] {
        std::vector<Rgb> p;
        for (int i = 0; i < 256; ++i) p.push_back({uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)});
        return p;
    }();
    for (int round = 0; round < 2000; ++round) {
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const int m = pick(0, 12) > 10 ? pick(0, 11) : pick(2, 8);
        const int width = pick(1, 90);
        const int height = pick(1, 70);
        const double damage = pick(0, 3) == 0 ? 0.0 : 0.002 * pick(1, 50);
        const size_t count = size_t(pick(1, 2 * width * height));
        Bytes data = ImageData(m, RandomCodes(rng, m, count, damage), size_t(pick(0, 3) ? 255 : pick(1, 4)));
        if (pick(0, 5) == 0) data.resize(size_t(pick(1, int(data.size()))));   // cut short
        const unsigned char flags = uint8_t((pick(0, 1) ? 0x40 : 0) | (pick(0, 3) ? 0x80 | 7 : 0));
        Bytes file = Header() + Screen(0x87) + ColourTable(palette) + Descriptor(width, height, flags);
        if (flags & 0x80) file = file + ColourTable(palette);
        file = file + data + Bytes{0x3B};
        const std::string path = WriteTempFile("stream.gif", file);
        const std::string difference = DifferenceFromOracle(path);
        ASSERT_EQ(difference, "") << "round " << round << ", minimum code size " << m << ", "
                                  << width << "x" << height;
    }
}

// Files large enough for the decoder's window and gathered data to refill many times.
TEST_F(DecoderDifferential, LargePictures)
{
    std::mt19937 rng(7);
    const std::vector<Rgb> palette(256, Rgb{1, 2, 3});
    struct Case {
        int width, height, m;
        double damage;
    } cases[] = {{1000, 700, 8, 0.0}, {3001, 211, 4, 0.0}, {640, 480, 8, 0.0005},
                 {2000, 300, 1, 0.0}};
    for (const Case& c : cases) {
        const Codes codes = RandomCodes(rng, c.m, size_t(c.width) * c.height / 2, c.damage);
        const Bytes file = Header() + Screen(0x87) + ColourTable(palette) +
                           Descriptor(c.width, c.height, 0) + ImageData(c.m, codes) + Bytes{0x3B};
        EXPECT_EQ(DifferenceFromOracle(WriteTempFile("large.gif", file)), "")
            << c.width << "x" << c.height;
    }
}
