#include "support/saver_fixture.h"

#include "effects/triangle_rec.h"
#include "effects/triangle_span.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;
using Pixels = std::set<std::pair<int, int>>;

// Scripted draws: a fixed value, or a small congruential sequence; both count the draws.
int g_value = 1;
uint32_t g_seed = 1;
int g_draws = 0;
int FixedDraw()
{
    ++g_draws;
    return g_value;
}
int SequenceDraw()
{
    ++g_draws;
    g_seed = g_seed * 1103515245u + 12345u;
    return (int)((g_seed >> 16) & 0x7fff);
}

TriangleRec Tri(int xA, int yA, int xB, int yB, int xC, int yC)
{
    TriangleRec t;
    t.Set(xA, yA, xB, yB, xC, yC);
    return t;
}

std::vector<int> Fields(const TriangleRec& t)
{
    return {t.x0, t.x1, t.x2, t.y0, t.y1, t.y2};
}

// The pixels whose byte b (0 blue, 1 green, 2 red) the work buffer holds; the others must be 0.
Pixels Revealed(const CSaverWnd& wnd, int b)
{
    Pixels set;
    for (int y = 0; y < wnd.m_nHeight; ++y)
        for (int x = 0; x < wnd.m_nWidth; ++x) {
            size_t o = ((size_t)y * wnd.m_nWidth + x) * 3 + b;
            if (wnd.m_pWork[o] == wnd.m_pImage[o])
                set.insert({x, y});
            else
                EXPECT_EQ(wnd.m_pWork[o], 0) << "pixel " << x << "," << y << " byte " << b;
        }
    return set;
}

// What painting t row by row covers.
Pixels Spans(const TriangleRec& t)
{
    Pixels set;
    const TriangleSpans spans(t);
    for (int y = t.MinY(); y <= t.MaxY(); ++y) {
        int left, right;
        if (spans.Row(y, &left, &right))
            for (int x = left; x <= right; ++x)
                set.insert({x, y});
    }
    return set;
}

class TrianglesTest : public SaverFixture {
protected:
    std::unique_ptr<CSaverWnd> Window(int width, int height)
    {
        auto wnd = MakeWindow(64, 64);
        SetPicture(*wnd, width, height, Colourful);
        wnd->m_nDelay = 1;
        g_draws = 0;
        g_value = 1;
        SetRandSource(FixedDraw);
        State().drawings.clear();
        State().waits.clear();
        return wnd;
    }
};

TEST(TriangleRecTest, ClampBringsEachVertexIntoThePicture)
{
    TriangleRec t = Tri(-3, 12, 9, -1, 4, 4);
    t.Clamp(5, 10);
    EXPECT_EQ(Fields(t), (std::vector<int>{0, 4, 4, 9, 0, 4}));

    // Far-apart vertices measure without overflow.
    TriangleRec far = Tri(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0);
    EXPECT_DOUBLE_EQ(far.SideLength(0), std::sqrt(2.0) * 4294967295.0);
}

TEST_F(TrianglesTest, LongestSideOfAtMostRootTwoIsNotSplit)
{
    TriangleRec cases[] = {
        Tri(0, 0, 1, 1, 1, 0),   // a side of exactly the square root of 2
        Tri(3, 3, 4, 2, 3, 2),
        Tri(0, 0, 0, 0, 0, 0),
        Tri(2, 5, 2, 5, 2, 5),
        Tri(0, 0, 1, 0, 1, 0),
    };
    auto wnd = Window(8, 8);
    for (const TriangleRec& c : cases) {
        TriangleRec t = c;
        TriangleRec out = Tri(7, 6, 5, 4, 3, 2);
        unsigned pumps = wnd->m_nPumpCalls;
        EXPECT_FALSE(wnd->SplitTriangle(t, out, 4));
        EXPECT_EQ(Fields(out), (std::vector<int>{7, 5, 3, 6, 4, 2}));
        EXPECT_EQ(wnd->m_nPumpCalls, pumps + 1);
    }
    EXPECT_EQ(g_draws, 0);
    EXPECT_TRUE(Revealed(*wnd, 0).empty());
}

// The first of the longest sides is cut at its (rounded down) midpoint; an odd draw keeps one
// half, an even draw the other, and the half not kept is painted row by row.
TEST_F(TrianglesTest, SplitCutsTheFirstLongestSideAndPaintsTheOtherHalf)
{
    struct Case {
        const char* what;
        TriangleRec t;
        int draw;
        TriangleRec out, painted;
    } cases[] = {
        {"side 0", Tri(0, 0, 8, 2, 2, 2), 7, Tri(4, 1, 8, 2, 2, 2), Tri(0, 0, 4, 1, 2, 2)},
        {"side 0, even", Tri(0, 0, 8, 2, 2, 2), 4, Tri(0, 0, 4, 1, 2, 2), Tri(4, 1, 8, 2, 2, 2)},
        {"side 1", Tri(0, 0, 6, 0, 0, 6), 1, Tri(0, 0, 6, 0, 3, 3), Tri(0, 0, 3, 3, 0, 6)},
        {"side 1, even", Tri(0, 0, 6, 0, 0, 6), 0, Tri(0, 0, 3, 3, 0, 6), Tri(0, 0, 6, 0, 3, 3)},
        {"side 2", Tri(0, 0, 1, 4, 5, 1), 1, Tri(2, 0, 1, 4, 5, 1), Tri(0, 0, 1, 4, 2, 0)},
        {"side 2, even", Tri(0, 0, 1, 4, 5, 1), 2, Tri(0, 0, 1, 4, 2, 0), Tri(2, 0, 1, 4, 5, 1)},
        {"sides 0 and 1 tie", Tri(0, 0, 2, 6, 4, 0), 1, Tri(1, 3, 2, 6, 4, 0), Tri(0, 0, 1, 3, 4, 0)},
        {"sides 1 and 2 tie", Tri(0, 0, 4, 0, 2, 6), 1, Tri(0, 0, 4, 0, 3, 3), Tri(0, 0, 3, 3, 2, 6)},
        {"clamped first", Tri(-4, -4, 20, -4, -4, 20), 1, Tri(0, 0, 11, 0, 5, 5),
         Tri(0, 0, 5, 5, 0, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto wnd = Window(12, 12);
        g_value = c.draw;
        TriangleRec t = c.t, out;
        out.Clear();
        ASSERT_TRUE(wnd->SplitTriangle(t, out, 4));
        EXPECT_EQ(g_draws, 1);
        TriangleRec clamped = c.t;
        clamped.Clamp(12, 12);
        EXPECT_EQ(Fields(t), Fields(clamped));
        EXPECT_EQ(Fields(out), Fields(c.out));
        EXPECT_EQ(Revealed(*wnd, 0), Spans(c.painted));
        EXPECT_EQ(Revealed(*wnd, 1), Spans(c.painted));
        EXPECT_EQ(Revealed(*wnd, 2), Spans(c.painted));
    }
}

TEST_F(TrianglesTest, PictureOfAtMostTwoByTwoPaintsNothingButStillPresents)
{
    struct Size { int w, h; } sizes[] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        for (int run = 0; run < 2; ++run) {
            auto wnd = Window(w, h);
            if (run == 0)
                wnd->ShowTriangles(FALSE);
            else
                wnd->ShowPlanarTriangles();
            EXPECT_EQ(g_draws, 0);
            EXPECT_EQ(Presentations(), 2u);   // the one cycle's and the final one
            EXPECT_EQ(State().waits.size(), 1u);
            for (int b = 0; b < 3; ++b)
                EXPECT_TRUE(Revealed(*wnd, b).empty());
        }
    }
}

// 4 x 1: the right piece cannot split at once and carries on with the left piece's kept half,
// which it splits in the second cycle (five splits in all, not four); three cycles.
TEST_F(TrianglesTest, ChainThatCannotSplitCarriesOnWithTheLastKeptHalf)
{
    auto wnd = Window(4, 1);
    wnd->ShowTriangles(FALSE);
    EXPECT_EQ(g_draws, 5);
    EXPECT_EQ(State().waits.size(), 3u);
    EXPECT_EQ(Presentations(), 4u);
}

// With the same draws, EraseTriangles clears exactly the whole pixels that Triangles reveals.
TEST_F(TrianglesTest, EraseClearsWhatRevealPaintsOneCycleAPresentation)
{
    struct Size { int w, h; } sizes[] = {{16, 9}, {3, 40}, {100, 7}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        auto wnd = Window(w, h);
        SetRandSource(SequenceDraw);
        g_seed = 5;
        wnd->ShowTriangles(FALSE);
        Pixels shown = Revealed(*wnd, 0);
        EXPECT_EQ(Revealed(*wnd, 1), shown);
        EXPECT_EQ(Revealed(*wnd, 2), shown);
        EXPECT_GT(shown.size(), (size_t)w * h * 9 / 10);
        EXPECT_EQ(Presentations(), State().waits.size() + 1);

        std::memcpy(wnd->m_pWork, wnd->m_pImage, (size_t)w * h * 3);
        g_seed = 5;
        wnd->ShowTriangles(TRUE);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char* p = wnd->m_pWork + ((size_t)y * w + x) * 3;
                bool cleared = p[0] == 0 && p[1] == 0 && p[2] == 0;
                EXPECT_EQ(cleared, shown.count({x, y}) == 1) << x << "," << y;
            }
    }
}

// First cycle with every draw odd: red and blue take the three pieces of Triangles, green the
// halves of the two triangles on either side of the diagonal.
// At 41 pixels a row's span is long enough to be copied sixteen pixels at a time.
TEST_F(TrianglesTest, PlanarChainsPaintTheirOwnChannelsOnTheirOwnPieces)
{
    for (int n : {9, 41}) {
        SCOPED_TRACE(testing::Message() << n << "x" << n);
        std::vector<Pixels> firstCycle(3);
        auto wnd = Window(n, n);
        CSaverWnd* w = wnd.get();
        State().onWait = [&](DWORD) {
            if (State().waits.size() == 1)
                for (int b = 0; b < 3; ++b)
                    firstCycle[b] = Revealed(*w, b);
            w->PostMessage(WM_CLOSE);
        };
        w->ShowTriangles(FALSE);
        Pixels pieces = firstCycle[0];
        EXPECT_EQ(g_draws, 3);

        wnd = Window(n, n);
        w = wnd.get();
        w->ShowPlanarTriangles();
        EXPECT_EQ(g_draws, 8);
        EXPECT_EQ(firstCycle[2], pieces);   // red
        EXPECT_EQ(firstCycle[0], pieces);   // blue
        const int m = n - 1, half = n / 2;
        Pixels green = Spans(Tri(m, m, half, half, 0, m));
        Pixels lowerLeft = Spans(Tri(0, 0, half, half, 0, m));
        green.insert(lowerLeft.begin(), lowerLeft.end());
        EXPECT_EQ(firstCycle[1], green);
    }
}

// The blue chains alone decide the end: with these draws the red or green chains still split
// in the last cycle.
TEST_F(TrianglesTest, PlanarEndsOnTheFirstCycleWithoutABlueSplit)
{
    struct Case { int w, h; uint32_t seed; } cases[] = {{16, 9, 4}, {64, 48, 3}, {3, 40, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        auto wnd = Window(c.w, c.h);
        SetRandSource(SequenceDraw);
        g_seed = c.seed;
        std::vector<int> drawsAtPause;
        State().onWait = [&](DWORD ms) {
            drawsAtPause.push_back(g_draws);
            State().ticks += ms;
        };
        wnd->ShowPlanarTriangles();
        ASSERT_GE(drawsAtPause.size(), 2u);
        EXPECT_GT(drawsAtPause.back(), drawsAtPause[drawsAtPause.size() - 2]);
        EXPECT_EQ(Presentations(), drawsAtPause.size() + 1);
    }
}

TEST_F(TrianglesTest, StopInAStepsPumpEndsTheRunWithoutMorePresentations)
{
    for (int style = 0; style < 3; ++style) {
        SCOPED_TRACE(style);
        auto wnd = Window(20, 12);
        CSaverWnd* w = wnd.get();
        std::vector<unsigned char> atPause;
        State().onWait = [&](DWORD) {
            atPause.assign(w->m_pWork, w->m_pWork + 20 * 12 * 3);
            w->PostMessage(WM_CLOSE);   // ends the pause; the next step's pump takes it
        };
        if (style == 2)
            std::memcpy(w->m_pWork, w->m_pImage, 20 * 12 * 3);
        if (style == 0)
            w->ShowPlanarTriangles();
        else
            w->ShowTriangles(style == 2);
        EXPECT_TRUE(w->m_bStop);
        EXPECT_EQ(Presentations(), 1u);
        EXPECT_EQ(State().waits.size(), 1u);
        EXPECT_EQ(g_draws, style == 0 ? 8 : 3);
        EXPECT_EQ(std::vector<unsigned char>(w->m_pWork, w->m_pWork + 20 * 12 * 3), atPause);
    }
}

TEST_F(TrianglesTest, StopAlreadySetDoesNothing)
{
    auto wnd = Window(20, 12);
    wnd->m_bStop = TRUE;
    unsigned pumps = wnd->m_nPumpCalls;
    wnd->ShowTriangles(FALSE);
    wnd->ShowPlanarTriangles();
    EXPECT_EQ(wnd->m_nPumpCalls, pumps);
    EXPECT_EQ(Presentations(), 0u);
    EXPECT_TRUE(State().waits.empty());
    EXPECT_TRUE(Revealed(*wnd, 0).empty());
}

}  // namespace
