// Presenting only what changed: after every presentation of every style, the screen (the
// recorded drawings applied in order) is what a whole presentation of the frame would show.
#include "support/rect_compare.h"
#include "support/saver_fixture.h"
#include "support/screen.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

class PartialPresentTest : public SaverFixture {};

TEST_F(PartialPresentTest, EveryPresentationLeavesTheWholeFrameOnTheScreen)
{
    struct Size { int w, h, clientW, clientH; } sizes[] = {
        {40, 30, 64, 48},    // rows need no padding
        {37, 23, 64, 48},    // padded rows
        {60, 40, 50, 20},    // shrunk by half
        {45, 30, 40, 20},    // shrunk by two thirds, padded
        {61, 47, 40, 30},    // shrunk by 30 / 47, a scale of no common divisor
        {100, 20, 40, 30},   // wider than the window: cut off at both sides
    };
    for (auto picture : {Colourful, Blocks})
        for (const Size& size : sizes)
            for (int i = 0; i < kStyleCount; ++i) {
                const Style& style = kStyles[i];
                SCOPED_TRACE(testing::Message() << style.value << ", " << size.w << "x" << size.h
                                                << " in " << size.clientW << "x" << size.clientH
                                                << (picture == Blocks ? ", blocks" : ""));
                auto wnd = MakeWindow(size.clientW, size.clientH);
                SetPicture(*wnd, size.w, size.h, picture);
                if (style.erases)
                    std::memcpy(wnd->m_pWork, wnd->m_pImage, (size_t)size.w * size.h * 3);
                wnd->m_nGranularity = 2;
                wnd->m_nDelay = 1;
                State().drawings.clear();
                wnd->ShowWork();   // the first presentation is whole
                ASSERT_EQ(DrawingsOf(Drawing::kDib).size(), 1u);
                const std::vector<RECT> areas = {wnd->GetClientRect()};

                Screen screen(size.clientW, size.clientH);
                size_t applied = 0;
                int checks = 0;
                auto check = [&] {
                    for (; applied < State().drawings.size(); ++applied)
                        screen.Apply(State().drawings[applied]);
                    ASSERT_EQ(screen.pixels,
                              WholePresentation(*wnd, size.clientW, size.clientH, areas).pixels)
                        << "after presentation " << Presentations();
                    ++checks;
                };
                State().onWait = [&](DWORD ms) {
                    check();
                    State().ticks += ms;
                };
                kStyleRuns[i].run(*wnd);
                State().onWait = nullptr;
                check();
                EXPECT_GT(checks, 2);
            }
    }

// A step that changes little presents little: one revealed pixel is one pixel drawn.
TEST_F(PartialPresentTest, PresentsOnlyTheChangedRectangles)
{
    auto wnd = MakeWindow(64, 48);
    SetPicture(*wnd, 37, 23, Colourful);
    wnd->ShowWork();
    State().drawings.clear();

    uint32_t colour;
    wnd->RevealPixel(5, 7, colour);
    wnd->RevealChannel(2, 30, 20);
    wnd->ShowWork();
    std::vector<Drawing> dibs = DrawingsOf(Drawing::kDib);
    ASSERT_EQ(dibs.size(), 2u);
    const fw::DibRect expected[] = {{5, 7, 1, 1}, {30, 20, 1, 1}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(dibs[i].src.x, expected[i].x);
        EXPECT_EQ(dibs[i].src.y, expected[i].y);
        EXPECT_EQ(dibs[i].src.width, 1);
        EXPECT_EQ(dibs[i].src.height, 1);
        // Centred at (13, 12): row 7 from the bottom of 23 rows is row 15 from the top.
        EXPECT_EQ(dibs[i].rect.left, 13 + expected[i].x);
        EXPECT_EQ(dibs[i].rect.top, 12 + 22 - expected[i].y);
    }

    State().drawings.clear();
    wnd->ShowWork();   // nothing changed: nothing drawn
    EXPECT_TRUE(DrawingsOf(Drawing::kDib).empty());
    EXPECT_EQ(Presentations(), 1);
}

// A shrunk frame's change is drawn as the few screen pixels it touches, whatever the scale
// (a scale of no common divisor once widened a change to the whole frame).
TEST_F(PartialPresentTest, AShrunkChangeDrawsOnlyThePixelsItTouches)
{
    struct Case { int w, h, clientW, clientH; RECT touched; } cases[] = {
        // 61 x 47 in 30 lines is 38 x 30 at (1, 0): pixel (20, 10) touches columns 12 and 13
        // of it, and rows 6 and 7 from its bottom.
        {61, 47, 40, 30, {13, 22, 15, 24}},
        {60, 40, 50, 20, {20, 14, 21, 15}},   // by half, at (10, 0)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        auto wnd = MakeWindow(c.clientW, c.clientH);
        SetPicture(*wnd, c.w, c.h, Colourful);
        wnd->ShowWork();
        State().drawings.clear();

        uint32_t colour;
        wnd->RevealPixel(20, 10, colour);
        wnd->ShowWork();
        const std::vector<Drawing> dibs = DrawingsOf(Drawing::kDib);
        ASSERT_EQ(dibs.size(), 1u);
        EXPECT_EQ(fw::Intersection(dibs[0].rect, dibs[0].clip), c.touched);
    }
}

}  // namespace
