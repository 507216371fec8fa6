#include "support/saver_fixture.h"

#include "cut_cases.h"
#include "square_pictures.h"

#include <memory>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

std::vector<int> g_draws;
size_t g_nextDraw = 0;
int ScriptedDraw()
{
    return g_nextDraw < g_draws.size() ? g_draws[g_nextDraw++] : 0;
}

class PlanarSquaresTest : public SaverFixture {
protected:
    static void Script(std::vector<int> draws)
    {
        g_draws = std::move(draws);
        g_nextDraw = 0;
        SetRandSource(ScriptedDraw);
    }
};

// Byte of a channel in a pixel: 0 red is byte 2, 1 green byte 1, 2 blue byte 0.
int ByteOf(int channel)
{
    return 2 - channel;
}

int WorkChannel(const CSaverWnd& wnd, int channel, int x, int y)
{
    return wnd.m_pWork[((size_t)y * wnd.m_nWidth + x) * 3 + ByteOf(channel)];
}

// Border pixels of the closed rectangle [x0, x1] x [y0, y1] that lie inside a w x h picture.
bool OnBorder(int x, int y, int x0, int x1, int y0, int y1)
{
    const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
    return inside && (x == x0 || x == x1 || y == y0 || y == y1);
}

// Red 3 x 2, green 4 x 4, blue 2 x 3 on 12 x 12, drawn in the order red columns, red rows,
// green columns, and so on. After the first cycle each channel shows only the border of its
// first rectangle: red the top right, green the bottom left, blue the top left. The stop then
// leaves records in all three stacks for the window's destructor (ASan checks they are freed).
TEST_F(PlanarSquaresTest, EachChannelStartsAtItsCornerOfItsOwnGrid)
{
    auto wnd = MakeWindow();
    wnd->m_nGranularity = 0;
    SetPicture(*wnd, 12, 12, Noise);
    Script({1, 0, 2, 2, 0, 1});
    State().onWait = [&](DWORD ms) {
        wnd->m_bStop = TRUE;
        State().ticks += ms;
    };
    wnd->ShowPlanarSquares();
    State().onWait = nullptr;

    EXPECT_EQ(g_nextDraw, 6u);
    EXPECT_EQ(wnd->m_nPumpCalls, 3u);
    EXPECT_EQ(Presentations(), 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(WorkChannel(*wnd, 0, x, y) != 0, OnBorder(x, y, 8, 12, 6, 12)) << x << "," << y;
            EXPECT_EQ(WorkChannel(*wnd, 1, x, y) != 0, OnBorder(x, y, 0, 3, 0, 3)) << x << "," << y;
            EXPECT_EQ(WorkChannel(*wnd, 2, x, y) != 0, OnBorder(x, y, 0, 6, 8, 12)) << x << "," << y;
        }
    EXPECT_GT(wnd->m_stackRed.GetCount(), 0);
    EXPECT_GT(wnd->m_stackGreen.GetCount(), 0);
    EXPECT_GT(wnd->m_stackBlue.GetCount(), 0);
}

// A close handled in the red step's pump: green and blue then return at once, the cycle still
// counts (neither a presentation nor a pause: no pause outlives a stop), and nothing more is
// presented.
TEST_F(PlanarSquaresTest, StopInAPumpEndsTheCycleWithoutPresenting)
{
    auto wnd = MakeWindow();
    wnd->m_nGranularity = 0;
    SetPicture(*wnd, 12, 12, Noise);
    Script({0, 0, 0, 0, 0, 0});
    State().onWait = [&](DWORD ms) {
        wnd->PostMessage(WM_CLOSE);
        State().ticks += ms;
    };
    wnd->ShowPlanarSquares();
    State().onWait = nullptr;
    EXPECT_TRUE(wnd->m_bStop);
    EXPECT_EQ(wnd->m_nPumpCalls, 4u);
    EXPECT_EQ(Presentations(), 1);
    EXPECT_EQ(State().waits.size(), 1u);
}

int g_recordsDeleted = 0;
struct CountedRect : CPlaneRect {
    CountedRect() : CPlaneRect(0, 0, 1, 1, -1, -1, -1, -1, 0) {}
    ~CountedRect() override { ++g_recordsDeleted; }
};

TEST_F(PlanarSquaresTest, DestroyingTheWindowDeletesTheRecordsLeft)
{
    g_recordsDeleted = 0;
    auto wnd = MakeWindow();
    for (CPlaneRectStack* stack : {&wnd->m_stackRed, &wnd->m_stackGreen, &wnd->m_stackBlue})
        for (int i = 0; i < 3; ++i)
            stack->Push(new CountedRect);
    wnd->DestroyWindow();
    wnd.reset();
    EXPECT_EQ(g_recordsDeleted, 9);
}

// The red border is all 0x40 around a red dot: the interior gets 0x40 in its red byte only.
TEST_F(PlanarSquaresTest, OneValuedBorderFillsOnlyItsChannelByte)
{
    auto wnd = MakeWindow();
    SetPicture(*wnd, 6, 6, [](int x, int y) -> uint32_t {
        const uint32_t red = x == 2 && y == 2 ? 0xF0 : 0x40;
        return (red << 16) | (Noise(x, y) & 0xFFFF);
    });
    std::memset(wnd->m_pWork, 0x11, 6 * 6 * 3);
    wnd->m_stackRed.Push(new CPlaneRect(0, 0, 4, 4, -1, -1, -1, -1, 0));
    ASSERT_TRUE(wnd->PlanarSquaresStep(&wnd->m_stackRed));
    EXPECT_EQ(wnd->m_stackRed.GetCount(), 0);
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 4; ++x) {
            EXPECT_EQ(WorkChannel(*wnd, 0, x, y), 0x40) << x << "," << y;
            EXPECT_EQ(WorkChannel(*wnd, 1, x, y), 0x11) << x << "," << y;
            EXPECT_EQ(WorkChannel(*wnd, 2, x, y), 0x11) << x << "," << y;
        }
}

// No detail lies inside a border of one value in any channel, so the picture ends exact.
TEST_F(PlanarSquaresTest, CompleteRunCopiesTheImageAndEmptiesTheStacks)
{
    struct Case {
        const char* name;
        int width, height;
        uint32_t (*pixel)(int, int);
        std::vector<int> draws;
    } cases[] = {
        {"noise", 29, 17, Noise, {2, 0, 1, 2, 0, 1}},
        {"flat and busy", kFlatAndBusyWidth, kFlatAndBusyHeight, FlatAndBusy, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto wnd = MakeWindow();
        SetPicture(*wnd, c.width, c.height, c.pixel);
        Script(c.draws);
        wnd->ShowPlanarSquares();
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(WorkAt(*wnd, x, y), ImageAt(*wnd, x, y)) << c.name << " " << x << "," << y;
        EXPECT_EQ(wnd->m_stackRed.GetCount() + wnd->m_stackGreen.GetCount() +
                      wnd->m_stackBlue.GetCount(), 0) << c.name;
        EXPECT_GE(Presentations(), 1);
    }
}

// The dot differs in all three channels, but only channel k has a one-valued frame around it
// (2 x 2 grids: the bottom left rectangle is 0..8 by 0..8); the other two channels are noise.
// The dot is lost in channel k alone; everything else ends as in the image.
TEST_F(PlanarSquaresTest, DetailIsLostOnlyInTheChannelWhoseFrameIsOneValued)
{
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 8 * ByteOf(channel);
        const uint32_t plain = 0x46;
        auto wnd = MakeWindow();
        SetPicture(*wnd, 16, 16, [&](int x, int y) -> uint32_t {
            if (x == 4 && y == 3)
                return 0x0F0F0F;
            return (Noise(x, y) & ~(0xFFu << shift)) | (plain << shift);
        });
        Script({0, 0, 0, 0, 0, 0});
        wnd->ShowPlanarSquares();
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                for (int k = 0; k < 3; ++k) {
                    const int source = wnd->m_pImage[((size_t)y * 16 + x) * 3 + ByteOf(k)];
                    const bool lost = x == 4 && y == 3 && k == channel;
                    EXPECT_EQ(WorkChannel(*wnd, k, x, y), lost ? (int)plain : source)
                        << channel << ": " << x << "," << y << " channel " << k;
                }
    }
}

// Rectangles pushed by hand on noise, so that every edge scanned holds several values.
TEST_F(PlanarSquaresTest, CutsAcrossTheLongerSideBetweenColumnsOnATie)
{
    for (const CutCase& c : kCutCases) {
        auto wnd = MakeWindow();
        SetPicture(*wnd, 12, 12, Noise);
        wnd->m_stackGreen.Push(new CPlaneRect(0, 0, c.x1, c.y1, -1, -1, -1, -1, 1));
        ASSERT_TRUE(wnd->PlanarSquaresStep(&wnd->m_stackGreen));
        std::unique_ptr<CPlaneRect> second(wnd->m_stackGreen.Pop());
        std::unique_ptr<CPlaneRect> first(wnd->m_stackGreen.Pop());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(wnd->m_stackGreen.Pop(), nullptr);
        for (auto [got, want] : {std::pair{first.get(), c.first}, std::pair{second.get(), c.second}}) {
            EXPECT_EQ(got->x0, want.x0) << c.x1 << "x" << c.y1;
            EXPECT_EQ(got->x1, want.x1) << c.x1 << "x" << c.y1;
            EXPECT_EQ(got->y0, want.y0) << c.x1 << "x" << c.y1;
            EXPECT_EQ(got->y1, want.y1) << c.x1 << "x" << c.y1;
            EXPECT_EQ(got->nChannel, 1);
            EXPECT_EQ(got->edgeY0 & got->edgeY1 & got->edgeX0 & got->edgeX1, -1);
        }
    }
}

// Cut between columns 1 and 2 with the right column holding several values: the second half
// runs from column 2 to column 1, scans only pixels inside the rectangle and ends at once.
TEST_F(PlanarSquaresTest, ThreeColumnRectangleLeavesAnEmptyHalfThatEndsAtOnce)
{
    auto wnd = MakeWindow();
    SetPicture(*wnd, 3, 4, Noise);
    wnd->m_stackBlue.Push(new CPlaneRect(0, 0, 2, 3, -1, -1, -1, -1, 2));
    ASSERT_TRUE(wnd->PlanarSquaresStep(&wnd->m_stackBlue));
    ASSERT_EQ(wnd->m_stackBlue.GetCount(), 2);
    int steps = 0;
    while (wnd->PlanarSquaresStep(&wnd->m_stackBlue))
        ASSERT_LT(++steps, 10);
    EXPECT_EQ(steps, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(WorkChannel(*wnd, 2, x, y), (int)(Noise(x, y) & 0xFF)) << x << "," << y;
}

// With no image every record is a point done in one step; a stack that runs empty early keeps
// returning FALSE (after its pump) until the others are done.
TEST_F(PlanarSquaresTest, WithoutAnImageTheRunEndsWhenTheLargestGridIsWorkedOff)
{
    struct Case {
        std::vector<int> draws;
        unsigned pumps;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 5 * 3},    // 4 + 4 + 4 records: 4 cycles and the idle one
        {{2, 2, 0, 0, 1, 1}, 17 * 3},   // red 16, green 4, blue 9
    };
    for (const Case& c : cases) {
        auto wnd = MakeWindow();
        ASSERT_EQ(wnd->m_pWork, nullptr);
        Script(c.draws);
        wnd->ShowPlanarSquares();
        EXPECT_EQ(wnd->m_nPumpCalls, c.pumps);
        EXPECT_EQ(wnd->m_stackRed.GetCount() + wnd->m_stackGreen.GetCount() + wnd->m_stackBlue.GetCount(), 0);
    }
}

}  // namespace
