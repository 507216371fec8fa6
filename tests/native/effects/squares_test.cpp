#include "support/saver_fixture.h"

#include "cut_cases.h"
#include "square_pictures.h"
#include "effects/tile_stack.h"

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

class SquaresTest : public SaverFixture {
protected:
    SquaresTest() { ClearTiles(); }
    ~SquaresTest() override { ClearTiles(); }

    static void Script(std::vector<int> draws)
    {
        g_draws = std::move(draws);
        g_nextDraw = 0;
        SetRandSource(ScriptedDraw);
    }
};

// Pictures in which no detail lies inside a one-coloured border: drawing copies each exactly.
struct WholePicture {
    const char* name;
    int width, height;
    uint32_t (*pixel)(int, int);
    std::vector<int> draws;
};
const WholePicture kWholePictures[] = {
    {"noise", 37, 23, Noise, {2, 1}},
    {"flat and busy", kFlatAndBusyWidth, kFlatAndBusyHeight, FlatAndBusy, {0, 0}},
    {"one colour", 16, 11, [](int, int) -> uint32_t { return 0x123456; }, {1, 2}},
};

void CopyImageToWork(CSaverWnd& wnd)
{
    std::memcpy(wnd.m_pWork, wnd.m_pImage, (size_t)wnd.m_nWidth * wnd.m_nHeight * 3);
}

// Draws 1 then 0: 3 grid columns, then 2 grid rows. On a 12 x 8 picture the top right tile is
// columns 8 to 12 by rows 4 to 8. A close handled in the second step's pump ends the run there.
TEST_F(SquaresTest, FirstTileIsTopRightAndAStopInAPumpClearsTheStack)
{
    auto wnd = MakeWindow();
    wnd->m_nGranularity = 0;
    SetPicture(*wnd, 12, 8, Noise);
    Script({1, 0});
    State().onWait = [&](DWORD ms) {
        wnd->PostMessage(WM_CLOSE);
        State().ticks += ms;
    };
    wnd->ShowSquares(FALSE);
    State().onWait = nullptr;

    EXPECT_TRUE(wnd->m_bStop);
    EXPECT_EQ(g_nextDraw, 2u);
    EXPECT_EQ(wnd->m_nPumpCalls, 2u);
    EXPECT_EQ(Presentations(), 1);   // after the first step; none after the stop
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool border = (x == 8 && y >= 4) || (y == 4 && x >= 8);
            EXPECT_EQ(WorkAt(*wnd, x, y), border ? ImageAt(*wnd, x, y) : 0u) << x << "," << y;
        }
    TileRect t;
    EXPECT_FALSE(PopTile(t));
}

// A 2 x 2 grid: the bottom left tile is columns 0 to 8 by rows 0 to 8, all inside the picture.
// Its interior is filled from a one-coloured border; edges that only begin alike do not count.
TEST_F(SquaresTest, DotInsideAOneColouredFrameIsLost)
{
    const uint32_t frame = 0x336699, dot = 0xFF0000, mark = 0x00FF00;
    struct Case {
        bool marked;   // one pixel further along each edge differs
        uint32_t expectDot;
    } cases[] = {{false, frame}, {true, dot}};
    for (const Case& c : cases) {
        auto wnd = MakeWindow();
        SetPicture(*wnd, 16, 16, [&](int x, int y) {
            if (x == 4 && y == 3)
                return dot;
            const bool onEdge = (x == 3 && (y == 0 || y == 8)) || (y == 5 && (x == 0 || x == 8));
            return c.marked && onEdge ? mark : frame;
        });
        Script({0, 0});
        wnd->ShowSquares(FALSE);
        EXPECT_EQ(WorkAt(*wnd, 4, 3), c.expectDot) << c.marked;
        if (c.marked)
            continue;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(WorkAt(*wnd, x, y), frame) << x << "," << y;
    }
}

// Every pixel is revealed from the source or filled from its tile's one-coloured border.
TEST_F(SquaresTest, DrawingCopiesThePictureExactly)
{
    for (const WholePicture& c : kWholePictures) {
        auto wnd = MakeWindow();
        SetPicture(*wnd, c.width, c.height, c.pixel);
        Script(c.draws);
        wnd->ShowSquares(FALSE);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(WorkAt(*wnd, x, y), ImageAt(*wnd, x, y)) << c.name << " " << x << "," << y;
    }
}

// The counter counts the steps after the first, and the run presents once more at its end.
// Granularities around the step count itself show a presentation one step early or late.
TEST_F(SquaresTest, PresentsOnceEveryGranularityPlusOneStepsAndAtTheEnd)
{
    auto probe = MakeWindow();
    SetPicture(*probe, 12, 8, Noise);
    Script({1, 0});
    probe->ShowSquares(FALSE);
    const int steps = (int)probe->m_nPumpCalls;
    ASSERT_GT(steps, 10);
    std::vector<int> granularities = {-3, 0, 1, 2, 3, 4, 6, 50, steps - 2, steps - 1, steps, steps + 1};
    for (int g = 1; g < steps; ++g)
        if (steps % (g + 1) == 0 || (steps + 1) % (g + 1) == 0 || (steps - 1) % (g + 1) == 0)
            granularities.push_back(g);
    for (int g : granularities) {
        State().drawings.clear();
        auto wnd = MakeWindow();
        wnd->m_nGranularity = g;
        SetPicture(*wnd, 12, 8, Noise);
        Script({1, 0});
        wnd->ShowSquares(FALSE);
        ASSERT_EQ((int)wnd->m_nPumpCalls, steps);
        EXPECT_EQ(Presentations(), steps / (g < 0 ? 1 : g + 1) + 1) << "granularity " << g;
    }
}

// Erasing tests the source colours, so it cuts exactly as drawing does, and ends all black.
TEST_F(SquaresTest, ErasingCutsLikeDrawingAndLeavesAllBlack)
{
    std::vector<WholePicture> cases(std::begin(kWholePictures), std::end(kWholePictures));
    cases.push_back({"dot in frame", 16, 11,
                     [](int x, int y) -> uint32_t { return x == 4 && y == 3 ? 0xFF : 0x123456; },
                     {1, 2}});
    for (const WholePicture& c : cases) {
        auto drawn = MakeWindow();
        SetPicture(*drawn, c.width, c.height, c.pixel);
        Script(c.draws);
        drawn->ShowSquares(FALSE);

        auto erased = MakeWindow();
        SetPicture(*erased, c.width, c.height, c.pixel);
        CopyImageToWork(*erased);
        Script(c.draws);
        erased->ShowSquares(TRUE);

        EXPECT_EQ(erased->m_nPumpCalls, drawn->m_nPumpCalls) << c.name;
        for (int i = 0; i < c.width * c.height * 3; ++i)
            ASSERT_EQ(erased->m_pWork[i], 0) << c.name << " byte " << i;
    }
}

// Tiles pushed by hand on noise, so that every edge scanned has several colours.
TEST_F(SquaresTest, CutsAcrossTheLongerSideBetweenColumnsOnATie)
{
    for (const CutCase& c : kCutCases) {
        auto wnd = MakeWindow();
        SetPicture(*wnd, 12, 12, Noise);
        PushTile(0, 0, c.x1, c.y1, kEdgeUnscanned, kEdgeUnscanned, kEdgeUnscanned, kEdgeUnscanned);
        ASSERT_TRUE(wnd->SquaresStep(FALSE));
        TileRect second, first, none;
        ASSERT_TRUE(PopTile(second));
        ASSERT_TRUE(PopTile(first));
        EXPECT_FALSE(PopTile(none));
        for (auto [got, want] : {std::pair{first, c.first}, std::pair{second, c.second}}) {
            EXPECT_EQ(got.x0, want.x0) << c.x1 << "x" << c.y1;
            EXPECT_EQ(got.x1, want.x1) << c.x1 << "x" << c.y1;
            EXPECT_EQ(got.y0, want.y0) << c.x1 << "x" << c.y1;
            EXPECT_EQ(got.y1, want.y1) << c.x1 << "x" << c.y1;
            EXPECT_TRUE(EdgeUnscanned(got.edgeY0) && EdgeUnscanned(got.edgeY1) &&
                        EdgeUnscanned(got.edgeX0) && EdgeUnscanned(got.edgeX1));
        }
    }
}

// An edge of one colour keeps its line and its value; the half cut off it scans anew. The
// bottom edge stops short of the bottom right corner, which differs here.
TEST_F(SquaresTest, OneColouredEdgeIsKeptByTheHalvesAlongIt)
{
    const uint32_t bottom = 0x102030;
    auto wnd = MakeWindow();
    SetPicture(*wnd, 12, 12, [&](int x, int y) { return y == 0 && x < 9 ? bottom : Noise(x, y); });
    PushTile(0, 0, 9, 6, kEdgeUnscanned, kEdgeUnscanned, kEdgeUnscanned, kEdgeUnscanned);
    ASSERT_TRUE(wnd->SquaresStep(FALSE));
    TileRect second, first;
    ASSERT_TRUE(PopTile(second));
    ASSERT_TRUE(PopTile(first));
    EXPECT_EQ(first.y0, 0);
    EXPECT_EQ(second.y0, 0);
    EXPECT_EQ(first.edgeY0, bottom);
    EXPECT_EQ(second.edgeY0, bottom);
    EXPECT_EQ(first.edgeX1, kEdgeUnscanned);
    EXPECT_EQ(second.edgeX0, kEdgeUnscanned);
    // The first half's right column, not yet scanned, is still black in the work buffer.
    EXPECT_EQ(WorkAt(*wnd, 4, 3), 0u);
}

// 3 columns cut between columns 1 and 2, with the right column revealed in full: the right half
// runs from column 2 to column 1. It scans the first pixels of its edges, all inside the tile.
TEST_F(SquaresTest, ThreeColumnTileLeavesAnEmptyHalfThatEndsAtOnce)
{
    auto wnd = MakeWindow();
    SetPicture(*wnd, 3, 4, Noise);
    PushTile(0, 0, 2, 3, kEdgeUnscanned, kEdgeUnscanned, kEdgeUnscanned, kEdgeUnscanned);
    ASSERT_TRUE(wnd->SquaresStep(FALSE));
    TileRect top;
    ASSERT_TRUE(PopTile(top));
    EXPECT_EQ(top.x0, 2);
    EXPECT_EQ(top.x1, 1);
    PushTile(top.x0, top.y0, top.x1, top.y1, top.edgeY0, top.edgeY1, top.edgeX0, top.edgeX1);
    int steps = 0;
    while (wnd->SquaresStep(FALSE))
        ASSERT_LT(++steps, 10);
    EXPECT_EQ(steps, 2);   // the empty half, then the left one
    EXPECT_EQ(std::memcmp(wnd->m_pWork, wnd->m_pImage, 3 * 4 * 3), 0);
}

TEST_F(SquaresTest, WithoutAnImageEachGridTileIsOneStep)
{
    auto wnd = MakeWindow();
    ASSERT_EQ(wnd->m_pWork, nullptr);
    Script({2, 1});
    wnd->ShowSquares(FALSE);
    EXPECT_EQ(wnd->m_nPumpCalls, 12u);
    TileRect t;
    EXPECT_FALSE(PopTile(t));
}

}  // namespace
