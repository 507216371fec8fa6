// Presenting only what changed: after every presentation of every style, the screen (the
// recorded drawings applied in order) is what a whole presentation of the frame would show.
#include "support/saver_fixture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

// The screen as the drawings leave it; a stretch takes the source pixel under each
// destination pixel's centre.
struct Screen {
    Screen(int w, int h) : width(w), height(h), pixels((size_t)w * h, 0) {}

    void Apply(const Drawing& d)
    {
        const int dw = d.rect.right - d.rect.left, dh = d.rect.bottom - d.rect.top;
        for (int y = std::max<int>(d.rect.top, 0); y < std::min<int>(d.rect.bottom, height); ++y)
            for (int x = std::max<int>(d.rect.left, 0); x < std::min<int>(d.rect.right, width);
                 ++x) {
                uint32_t c = 0;
                if (d.kind == Drawing::kDib) {
                    const int i = x - d.rect.left, j = y - d.rect.top;
                    const int sx = d.src.x + (int)((2 * i + 1) * (int64_t)d.src.width / (2 * dw));
                    const int fromTop = (int)((2 * j + 1) * (int64_t)d.src.height / (2 * dh));
                    const int sy = d.src.y + d.src.height - 1 - fromTop;   // rows bottom-up
                    const unsigned char* p = &d.bits[(size_t)sy * d.stride + (size_t)sx * 3];
                    c = p[0] | p[1] << 8 | p[2] << 16;
                } else if (d.kind != Drawing::kFillBlack) {
                    return;
                }
                pixels[(size_t)y * width + x] = c;
            }
    }

    int width, height;
    std::vector<uint32_t> pixels;
};

// The work buffer drawn whole into the rectangle, on black.
Screen Whole(const CSaverWnd& wnd, int clientWidth, int clientHeight, const RECT& rect)
{
    Drawing d;
    d.kind = Drawing::kDib;
    d.rect = rect;
    d.src = {0, 0, wnd.m_nWidth, wnd.m_nHeight};
    d.stride = wnd.m_nWidth * 3;
    d.bits.assign(wnd.m_pWork, wnd.m_pWork + (size_t)d.stride * wnd.m_nHeight);
    Screen s(clientWidth, clientHeight);
    s.Apply(d);
    return s;
}

struct Style {
    const char* name;
    std::function<void(CSaverWnd&)> run;
    bool erase;
};

const Style kStyles[] = {
    {"Tessell", [](CSaverWnd& w) { w.ShowTessell(); }, false},
    {"Squares", [](CSaverWnd& w) { w.ShowSquares(FALSE); }, false},
    {"PlanarSquares", [](CSaverWnd& w) { w.ShowPlanarSquares(); }, false},
    {"Wipe", [](CSaverWnd& w) { w.ShowWipe(FALSE); }, false},
    {"Triangles", [](CSaverWnd& w) { w.ShowTriangles(FALSE); }, false},
    {"PlanarTriangles", [](CSaverWnd& w) { w.ShowPlanarTriangles(); }, false},
    {"EraseWipe", [](CSaverWnd& w) { w.ShowWipe(TRUE); }, true},
    {"EraseSquares", [](CSaverWnd& w) { w.ShowSquares(TRUE); }, true},
    {"EraseTriangles", [](CSaverWnd& w) { w.ShowTriangles(TRUE); }, true},
};

// Flat blocks, so that the squares styles fill whole tiles at once.
uint32_t Blocks(int x, int y)
{
    return Colourful(x / 8, y / 8);
}

class PartialPresentTest : public SaverFixture {};

TEST_F(PartialPresentTest, EveryPresentationLeavesTheWholeFrameOnTheScreen)
{
    struct Size { int w, h, clientW, clientH; } sizes[] = {
        {40, 30, 64, 48},    // rows need no padding
        {37, 23, 64, 48},    // padded rows
        {60, 40, 50, 20},    // shrunk by half
        {45, 30, 40, 20},    // shrunk by two thirds, padded
        {100, 20, 40, 30},   // wider than the window: cut off at both sides
    };
    for (auto picture : {Colourful, Blocks})
        for (const Size& size : sizes)
            for (const Style& style : kStyles) {
                SCOPED_TRACE(testing::Message() << style.name << ", " << size.w << "x" << size.h
                                                << " in " << size.clientW << "x" << size.clientH
                                                << (picture == Blocks ? ", blocks" : ""));
                auto wnd = MakeWindow(size.clientW, size.clientH);
                SetPicture(*wnd, size.w, size.h, picture);
                if (style.erase)
                    std::memcpy(wnd->m_pWork, wnd->m_pImage, (size_t)size.w * size.h * 3);
                wnd->m_nGranularity = 2;
                wnd->m_nDelay = 1;
                State().drawings.clear();
                wnd->ShowWork();   // the first presentation is whole: it gives the geometry
                ASSERT_EQ(DrawingsOf(Drawing::kDib).size(), 1u);
                const RECT whole = DrawingsOf(Drawing::kDib)[0].rect;

                Screen screen(size.clientW, size.clientH);
                size_t applied = 0;
                int checks = 0;
                auto check = [&] {
                    for (; applied < State().drawings.size(); ++applied)
                        screen.Apply(State().drawings[applied]);
                    ASSERT_EQ(screen.pixels, Whole(*wnd, size.clientW, size.clientH, whole).pixels)
                        << "after presentation " << Presentations();
                    ++checks;
                };
                State().onWait = [&](DWORD ms) {
                    check();
                    State().ticks += ms;
                };
                style.run(*wnd);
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

}  // namespace
