// The pixel operations: copies from the source into the work buffer, within the picture only.
#include "support/saver_fixture.h"

#include <vector>

namespace {

class PixelsTest : public SaverFixture {
protected:
    PixelsTest()
    {
        Store("GIFName", "");   // no file: the window starts without an image
        wnd_ = std::make_unique<CSaverWnd>(FALSE);
    }
    // 3 x 2, pixel (x, y) has blue 10x + y, green 100 + x, red 200 + y; (0, 1) is pure red.
    void Load()
    {
        SetPicture(*wnd_, 3, 2, [](int x, int y) -> uint32_t {
            if (x == 0 && y == 1) return 0xFF0000;
            return uint32_t(10 * x + y) | uint32_t(100 + x) << 8 | uint32_t(200 + y) << 16;
        });
    }
    std::vector<unsigned char> Work() const
    {
        return std::vector<unsigned char>(wnd_->m_pWork, wnd_->m_pWork + 18);
    }
    std::unique_ptr<CSaverWnd> wnd_;
};

}  // namespace

TEST_F(PixelsTest, RevealPixelCopiesAndHandsBackTheColour)
{
    Load();
    uint32_t colour = 0xDEADBEEF;
    wnd_->RevealPixel(0, 1, colour);
    EXPECT_EQ(colour, 0x00FF0000u);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&colour);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4), (std::vector<unsigned char>{0, 0, 255, 0}));
    wnd_->RevealPixel(2, 0, colour);
    EXPECT_EQ(colour, 20u | 102u << 8 | 200u << 16);
    std::vector<unsigned char> expected(18, 0);
    expected[9] = 0, expected[10] = 0, expected[11] = 255;   // (0, 1)
    expected[6] = 20, expected[7] = 102, expected[8] = 200;  // (2, 0)
    EXPECT_EQ(Work(), expected);
}

TEST_F(PixelsTest, OutsideThePictureNothingIsWritten)
{
    Load();
    const uint32_t minusOne = static_cast<uint32_t>(-1);
    const uint32_t outside[][2] = {{3, 0}, {0, 2}, {minusOne, 0}, {0, minusOne}};
    for (auto [x, y] : outside) {
        uint32_t colour = 0xDEADBEEF;
        wnd_->RevealPixel(x, y, colour);
        EXPECT_EQ(colour, 0u);
        wnd_->m_pWork[0] = 7;
        wnd_->ClearPixel(x, y);
        EXPECT_EQ(wnd_->RevealChannel(0, int(x), int(y)), 0);
        std::vector<unsigned char> expected(18, 0);
        expected[0] = 7;
        EXPECT_EQ(Work(), expected) << x << ", " << y;
    }
}

TEST_F(PixelsTest, ClearPixelBlackensOnlyThatPixel)
{
    Load();
    std::memset(wnd_->m_pWork, 9, 18);
    const std::vector<unsigned char> source(wnd_->m_pImage, wnd_->m_pImage + 18);
    wnd_->ClearPixel(1, 1);
    std::vector<unsigned char> expected(18, 9);
    expected[12] = expected[13] = expected[14] = 0;
    EXPECT_EQ(Work(), expected);
    EXPECT_EQ(std::vector<unsigned char>(wnd_->m_pImage, wnd_->m_pImage + 18), source);
}

TEST_F(PixelsTest, RevealChannelCopiesOneByte)
{
    Load();
    struct Case {
        int channel;
        size_t byte;   // of the pixel
    };
    for (Case c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{5, 2}, Case{-1, 2}}) {
        std::memset(wnd_->m_pWork, 0, 18);
        EXPECT_EQ(wnd_->RevealChannel(c.channel, 2, 1), wnd_->m_pImage[15 + c.byte])
            << "channel " << c.channel;
        std::vector<unsigned char> expected(18, 0);
        expected[15 + c.byte] = wnd_->m_pImage[15 + c.byte];
        EXPECT_EQ(Work(), expected) << "channel " << c.channel;
    }
}

TEST_F(PixelsTest, WithoutAnImageNothingHappens)
{
    ASSERT_EQ(wnd_->m_pImage, nullptr);
    uint32_t colour = 0xDEADBEEF;
    wnd_->RevealPixel(0, 0, colour);
    EXPECT_EQ(colour, 0u);
    wnd_->ClearPixel(0, 0);
    EXPECT_EQ(wnd_->RevealChannel(0, 0, 0), 0);
}

// A span is cut to the picture's columns; a row outside it, or no image, gives no bytes.
TEST_F(PixelsTest, SpanBytesKeepsToThePicture)
{
    struct Case { int left, right, y; bool any; size_t begin, end; } cases[] = {
        {0, 2, 0, true, 0, 9},      // the whole bottom row
        {-5, 0, 1, true, 9, 12},    // cut on the left
        {1, 99, 1, true, 12, 18},   // cut on the right
        {2, 1, 0, false, 0, 0},     // empty
        {3, 4, 0, false, 0, 0},     // right of the picture
        {0, 2, 2, false, 0, 0},     // above it
        {0, 2, -1, false, 0, 0},    // below it
    };
    size_t begin = 0, end = 0;
    EXPECT_FALSE(SpanBytes(*wnd_, 0, 2, 0, begin, end));   // no image yet
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ".." << c.right << " on row " << c.y);
        ASSERT_EQ(SpanBytes(*wnd_, c.left, c.right, c.y, begin, end), c.any);
        if (c.any) {
            EXPECT_EQ(begin, c.begin);
            EXPECT_EQ(end, c.end);
        }
    }
}
