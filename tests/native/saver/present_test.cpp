#include "support/saver_fixture.h"

#include "platform/system.h"

#include <cstring>

using fw::headless::Drawing;
using fw::headless::State;

namespace {

struct PresentCase {
    int imageWidth, imageHeight, clientWidth, clientHeight;
    RECT expected;   // left, top, right, bottom
    int stride;
};

// Every pixel different, so a shifted or swapped row shows.
uint32_t Pattern(int x, int y)
{
    return (uint32_t)(x * 7 + 1) | (uint32_t)(y * 13 + 2) << 8 | (uint32_t)((x + y) & 0xFF) << 16;
}

}  // namespace

class PresentTest : public SaverFixture {};

TEST_F(PresentTest, CentresShrinksToHeightAndPadsRows)
{
    const PresentCase cases[] = {
        {640, 480, 800, 600, {80, 60, 720, 540}, 1920},
        {640, 480, 152, 112, {1, 0, 150, 112}, 1920},       // shrunk: 640 * 112 / 480 = 149
        {640, 200, 152, 112, {-103, 0, 255, 112}, 1920},    // wider than the window: both sides cut
        {100, 50, 40, 200, {-30, 75, 70, 125}, 300},        // never enlarged
        {101, 50, 50, 200, {-25, 75, 76, 125}, 304},        // -51 / 2 truncates toward zero
        {1, 2, 10, 10, {4, 4, 5, 6}, 4},
        {2, 2, 10, 10, {4, 4, 6, 6}, 8},
        {3, 2, 10, 10, {3, 4, 6, 6}, 12},
        {4, 2, 10, 10, {3, 4, 7, 6}, 12},
    };
    for (const PresentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.imageWidth << "x" << c.imageHeight << " in "
                                        << c.clientWidth << "x" << c.clientHeight);
        auto wnd = MakeWindow(c.clientWidth, c.clientHeight);
        SetPicture(*wnd, c.imageWidth, c.imageHeight, Pattern);
        std::memcpy(wnd->m_pWork, wnd->m_pImage, (size_t)c.imageWidth * c.imageHeight * 3);
        State().drawings.clear();

        wnd->ShowWork();

        std::vector<Drawing> dibs = DrawingsOf(Drawing::kDib);
        ASSERT_EQ(dibs.size(), 1u);
        const Drawing& d = dibs[0];
        EXPECT_EQ(d.hdc, reinterpret_cast<HDC>(wnd->m_hWnd));
        EXPECT_EQ(d.rect.left, c.expected.left);
        EXPECT_EQ(d.rect.top, c.expected.top);
        EXPECT_EQ(d.rect.right, c.expected.right);
        EXPECT_EQ(d.rect.bottom, c.expected.bottom);
        EXPECT_EQ(d.srcWidth, c.imageWidth);
        EXPECT_EQ(d.srcHeight, c.imageHeight);
        ASSERT_EQ(d.stride, c.stride);
        ASSERT_EQ(d.bits.size(), (size_t)c.stride * c.imageHeight);
        const size_t row = (size_t)c.imageWidth * 3;
        for (int y = 0; y < c.imageHeight; ++y)
            ASSERT_EQ(std::memcmp(&d.bits[y * c.stride], wnd->m_pWork + y * row, row), 0)
                << "row " << y;
    }
}

TEST_F(PresentTest, DrawsNothingWithoutImageOrContext)
{
    auto wnd = MakeWindow(200, 100);
    ASSERT_EQ(wnd->m_pWork, nullptr);
    State().drawings.clear();
    wnd->ShowWork();
    EXPECT_TRUE(DrawingsOf(Drawing::kDib).empty());

    SetPicture(*wnd, 4, 4, Pattern);
    wnd->PresentBuffer(nullptr);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(PresentTest, PaintBlackensThenPresentsTheWorkBuffer)
{
    auto wnd = MakeWindow(200, 100);
    State().drawings.clear();
    fw::SendMessageTo(wnd->m_hWnd, WM_PAINT, 0, 0);
    ASSERT_EQ(Drawn().size(), 1u);   // no image: black only
    EXPECT_EQ(Drawn()[0].kind, Drawing::kFillBlack);

    SetPicture(*wnd, 10, 20, Pattern);
    wnd->m_bStop = TRUE;   // painting presents whether or not a show runs
    State().drawings.clear();
    fw::SendMessageTo(wnd->m_hWnd, WM_PAINT, 0, 0);
    ASSERT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(Drawn()[0].kind, Drawing::kFillBlack);
    EXPECT_EQ(Drawn()[1].kind, Drawing::kDib);
    EXPECT_EQ(Drawn()[1].rect.left, 95);
    EXPECT_EQ(Drawn()[1].rect.top, 40);
}

// A work buffer still black since it was made black is presented as a black fill of the
// picture's place; once written, it is drawn; clearing it again marks only what was written.
TEST_F(PresentTest, BlackWorkIsFilledAndClearingMarksOnlyWhatWasWritten)
{
    for (int width : {8, 7}) {   // rows without and with padding
        SCOPED_TRACE(testing::Message() << "width " << width);
        auto wnd = MakeWindow(40, 30);
        SetPicture(*wnd, width, 6, Pattern);
        wnd->ClearWork();
        State().drawings.clear();
        fw::SendMessageTo(wnd->m_hWnd, WM_PAINT, 0, 0);
        ASSERT_EQ(Drawn().size(), 2u);   // the paint's black, then the frame's
        EXPECT_EQ(Drawn()[1].kind, Drawing::kFillBlack);
        EXPECT_EQ(Drawn()[1].rect.left, 16);   // the picture's place, centred
        EXPECT_EQ(Drawn()[1].rect.top, 12);
        EXPECT_EQ(Drawn()[1].rect.right, 16 + width);
        EXPECT_EQ(Drawn()[1].rect.bottom, 18);

        uint32_t colour;
        wnd->RevealPixel(2, 3, colour);
        wnd->RevealPixel(5, 1, colour);
        wnd->ShowWork();
        wnd->ClearWork();
        wnd->RevealPixel(0, 5, colour);
        State().drawings.clear();
        wnd->ShowWork();
        const std::vector<Drawing> dibs = DrawingsOf(Drawing::kDib);
        ASSERT_EQ(dibs.size(), 2u);   // the box of the cleared pixels, and the new one
        const fw::DibRect expected[] = {{2, 1, 4, 3}, {0, 5, 1, 1}};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(dibs[i].src.x, expected[i].x);
            EXPECT_EQ(dibs[i].src.y, expected[i].y);
            EXPECT_EQ(dibs[i].src.width, expected[i].width);
            EXPECT_EQ(dibs[i].src.height, expected[i].height);
        }
        EXPECT_EQ(dibs[0].bits[(size_t)3 * dibs[0].stride + 2 * 3], 0);   // (2, 3) is black again

        wnd->ClearWork();
        State().drawings.clear();
        wnd->ShowWork();
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_EQ(Drawn()[0].kind, Drawing::kFillBlack);
        State().drawings.clear();
        wnd->ShowWork();   // black already shown
        EXPECT_TRUE(Drawn().empty());
    }
}

// The load leaves a black work buffer: the show's first paint fills it, its first clearing marks
// nothing, and its first presentation draws only what the style wrote.
TEST_F(PresentTest, AfterTheLoadOnlyTheStylesFirstWritesAreDrawn)
{
    Store("GIFName", TEST_DATA_DIR "/grey-5x4.bmp");   // the system's kind of picture
    auto wnd = MakeWindow(40, 30);
    ASSERT_NE(wnd->m_pWork, nullptr);
    State().drawings.clear();
    fw::SendMessageTo(wnd->m_hWnd, WM_PAINT, 0, 0);
    wnd->ClearWork();
    EXPECT_TRUE(DrawingsOf(Drawing::kDib).empty());
    EXPECT_EQ(Drawn().size(), 2u);   // black, and the black frame filled
    uint32_t colour;
    wnd->RevealPixel(4, 0, colour);
    wnd->ShowWork();
    ASSERT_EQ(DrawingsOf(Drawing::kDib).size(), 1u);
    EXPECT_EQ(DrawingsOf(Drawing::kDib)[0].src.x, 4);
    EXPECT_EQ(DrawingsOf(Drawing::kDib)[0].src.width, 1);
    EXPECT_EQ(DrawingsOf(Drawing::kDib)[0].src.height, 1);
}
