// The sizes a picture takes on a monitor by the FitMode setting, and the smooth enlargement of
// a picture that a monitor shows larger than it is.
#include "image/enlarge.h"
#include "image/fit_mode.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct SizeCase {
    FitMode mode;
    int width, height, areaWidth, areaHeight;
    int wantWidth, wantHeight;
};

TEST(FitPictureTest, GivesTheLargestSizeThatFitsOrTheSmallestThatCovers)
{
    const FitMode own = FitMode::kOwnSize, fit = FitMode::kFit, fill = FitMode::kFill;
    const SizeCase cases[] = {
        // A portrait phone picture on a 4K monitor: fitted to its height, filling its width.
        {own, 1080, 1920, 3840, 2160, 1080, 1920},
        {fit, 1080, 1920, 3840, 2160, 1215, 2160},
        {fill, 1080, 1920, 3840, 2160, 3840, 6827},
        // Landscape, smaller, of another aspect.
        {fit, 640, 480, 1920, 1080, 1440, 1080},
        {fill, 640, 480, 1920, 1080, 1920, 1440},
        // Larger than the monitor: shrunk, never left larger.
        {own, 4000, 3000, 1920, 1080, 1440, 1080},
        {fit, 4000, 1000, 1920, 1080, 1920, 480},
        {fill, 4000, 1000, 1920, 1080, 4320, 1080},
        {fill, 4000, 3000, 1920, 1080, 1920, 1440},
        // Of the monitor's aspect: both give the monitor.
        {fit, 960, 540, 1920, 1080, 1920, 1080},
        {fill, 3840, 2160, 1920, 1080, 1920, 1080},
        // A portrait monitor.
        {fit, 1920, 1080, 1080, 1920, 1080, 608},
        {fill, 1920, 1080, 1080, 1920, 3413, 1920},
        // Rounded to the nearest pixel; a thread of a picture keeps at least one.
        {fit, 3, 1, 100, 100, 100, 33},
        {fit, 2, 1, 101, 101, 101, 51},
        {fit, 10000, 1, 640, 480, 640, 1},
        {fill, 1, 2000000000, 2000, 1000, 2000, (1 << 30) - 1},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << ": " << c.width << "x" << c.height
                                        << " on " << c.areaWidth << "x" << c.areaHeight);
        const FittedSize size = FitPicture(c.mode, c.width, c.height, c.areaWidth, c.areaHeight);
        EXPECT_EQ(size.width, c.wantWidth);
        EXPECT_EQ(size.height, c.wantHeight);
    }
}

TEST(FitPictureTest, AStoredValueNoModeHasIsTheDefault)
{
    EXPECT_EQ(FitModeFromSetting(0), FitMode::kOwnSize);
    EXPECT_EQ(FitModeFromSetting(1), FitMode::kFit);
    EXPECT_EQ(FitModeFromSetting(2), FitMode::kFill);
    for (int value : {3, -1, 256 + 1, int(0x80000001)})
        EXPECT_EQ(FitModeFromSetting(value), FitMode::kOwnSize) << value;
}

std::vector<unsigned char> Enlarged(const std::vector<unsigned char>& pixels, int w, int h, int nw,
                                    int nh)
{
    std::unique_ptr<unsigned char[]> out = EnlargePicture(pixels.data(), w, h, nw, nh);
    EXPECT_TRUE(out);
    return out ? std::vector<unsigned char>(out.get(), out.get() + size_t(nw) * nh * 3)
               : std::vector<unsigned char>();
}

TEST(EnlargePictureTest, BlendsTheNeighboursOfEachPixelsCentre)
{
    // One row, black then white, doubled: the centres at -1/4, 1/4, 3/4 and 5/4 of a pixel.
    const std::vector<unsigned char> row = {0, 0, 0, 255, 255, 255};
    const std::vector<unsigned char> want = {0, 0, 0, 64, 64, 64, 191, 191, 191, 255, 255, 255};
    EXPECT_EQ(Enlarged(row, 2, 1, 4, 1), want);
    // The same down a column: the rows are blended as the columns are.
    EXPECT_EQ(Enlarged(row, 1, 2, 1, 4), want);
}

TEST(EnlargePictureTest, KeepsFlatAreasFlatAndEachChannelApart)
{
    // A 3 x 2 picture of one colour: every pixel of any enlargement has it, channels unmixed.
    const std::vector<unsigned char> flat = {10, 120, 250, 10, 120, 250, 10, 120, 250,
                                             10, 120, 250, 10, 120, 250, 10, 120, 250};
    const std::vector<unsigned char> out = Enlarged(flat, 3, 2, 7, 5);
    ASSERT_EQ(out.size(), 7u * 5 * 3);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], flat[i % 3]) << "byte " << i;
    // At its own size the picture is copied as it is.
    const std::vector<unsigned char> ramp = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(Enlarged(ramp, 2, 2, 2, 2), ramp);
}

TEST(EnlargePictureTest, AGradientStaysSmoothWithoutSteps)
{
    // A ramp of 16 levels enlarged 8 times: no step between neighbours is larger than the
    // ramp's own step divided among the pixels it became, give or take rounding.
    std::vector<unsigned char> ramp;
    for (int x = 0; x < 16; ++x)
        ramp.insert(ramp.end(), 3, (unsigned char)(x * 16));
    const std::vector<unsigned char> out = Enlarged(ramp, 16, 1, 128, 1);
    ASSERT_EQ(out.size(), 128u * 3);
    for (int x = 1; x < 128; ++x) {
        EXPECT_GE(out[x * 3], out[(x - 1) * 3]) << x;
        EXPECT_LE(out[x * 3] - out[(x - 1) * 3], 3) << x;
    }
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[127 * 3], 240);
}

}  // namespace
