#include "support/saver_fixture.h"

#include "effects/tessell_chunk.h"
#include "support/vector_levels.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

using TessellTest = SaverFixture;



// Colours far apart in every byte, so that each new sample starts a new run.
uint32_t Noise(int x, int y)
{
    uint32_t h = (uint32_t)x * 73856093u ^ (uint32_t)y * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h & 0xFFFFFF;
}

// Each pause follows one pass: note the block width and threshold that pass used.
std::vector<std::pair<int, int>> RecordPasses(CSaverWnd& wnd)
{
    std::vector<std::pair<int, int>> passes;
    State().onWait = [&](DWORD ms) {
        passes.emplace_back(wnd.m_nBlockSize, (int)wnd.m_nThreshold);
        State().ticks += ms;
    };
    wnd.ShowTessell();
    State().onWait = nullptr;
    return passes;
}

TEST_F(TessellTest, BlockWidthsHalveWhileAboveOneAndThresholdsCountDown)
{
    struct Case {
        int width;
        std::vector<int> blocks;
    } cases[] = {
        {640, {640, 320, 160, 80, 40, 20, 10, 5, 2}},
        {300, {300, 150, 75, 37, 18, 9, 4, 2}},
        {3, {3}},
        {2, {2}},
        {1, {}},
    };
    for (const Case& c : cases) {
        State().drawings.clear();
        auto wnd = MakeWindow();
        SetPicture(*wnd, c.width, 1, Noise);
        const auto passes = RecordPasses(*wnd);
        ASSERT_EQ(passes.size(), c.blocks.size()) << c.width;
        for (size_t p = 0; p < passes.size(); ++p) {
            EXPECT_EQ(passes[p].first, c.blocks[p]) << c.width << " pass " << p;
            EXPECT_EQ(passes[p].second, 20 - (int)p) << c.width << " pass " << p;
        }
        // One presentation a pass, and the final one.
        EXPECT_EQ(Presentations(), (int)c.blocks.size() + 1) << c.width;
        EXPECT_EQ(wnd->m_nBlockSize, 1) << c.width;
    }
}

// Width 300, block width 37: the ninth block column is only columns 296 to 299.
TEST_F(TessellTest, LastBlockColumnOfAPassIsNarrower)
{
    auto wnd = MakeWindow();
    // Row 0 at each column holds its 37-block's number; row 1 breaks every run, so each block
    // column starts afresh from its own bottom sample.
    SetPicture(*wnd, 300, 2, [](int x, int y) -> uint32_t {
        return y == 0 ? (uint32_t)(x / 37 * 25) << 16 : 0x00FF00;
    });
    bool checked = false;
    State().onWait = [&](DWORD ms) {
        State().ticks += ms;
        if (wnd->m_nBlockSize != 37)
            return;
        checked = true;
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(WorkAt(*wnd, 295, y), 7u * 25 << 16) << y;
            for (int x = 296; x < 300; ++x)
                EXPECT_EQ(WorkAt(*wnd, x, y), 8u * 25 << 16) << x << "," << y;
        }
    };
    wnd->ShowTessell();
    EXPECT_TRUE(checked);
}

// A 2-pixel-wide picture gets one pass at threshold 20: the run keeps a difference of exactly
// 20 in any byte, and 21 either way starts a new run at the next row.
TEST_F(TessellTest, RunBreaksOnlyWhenADifferenceExceedsTheThreshold)
{
    const uint32_t base = 0x646464, top = 0x102030;
    struct Case {
        int shift;   // the byte that differs: 0 blue, 8 green, 16 red
        int delta;
        bool breaks;
    } cases[] = {
        {0, 20, false}, {8, 20, false}, {16, 20, false}, {16, -20, false},
        {0, 21, true},  {8, 21, true},  {16, 21, true},  {8, -21, true},
    };
    for (const Case& c : cases) {
        auto wnd = MakeWindow();
        const uint32_t middle = base + (uint32_t)(c.delta * (1 << c.shift));
        SetPicture(*wnd, 2, 3, [&](int x, int y) -> uint32_t {
            if (x == 1)
                return 0xFFFFFF;   // never sampled
            return y == 0 ? base : y == 1 ? middle : top;
        });
        wnd->ShowTessell();
        const uint32_t expectTop = c.breaks ? top : base;
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(WorkAt(*wnd, x, 0), base) << c.shift << " " << c.delta;
            // The breaking row is still painted with the old run colour.
            EXPECT_EQ(WorkAt(*wnd, x, 1), base) << c.shift << " " << c.delta;
            EXPECT_EQ(WorkAt(*wnd, x, 2), expectTop) << c.shift << " " << c.delta;
        }
    }
}

// The run goes on from one block column into the next unless the top row broke it.
TEST_F(TessellTest, RunCarriesIntoTheNextBlockColumnUnlessTheTopRowBrokeIt)
{
    const uint32_t a = 0x000000, b = 0xFFFFFF, c = 0x808080;
    struct Case {
        uint32_t column0Top;
        uint32_t expectBottomRight;
    } cases[] = {
        {a, a},   // no break at the top of column 0: column 2's bottom row continues a
        {c, b},   // the top row broke the run: column 2 starts from its own sample
    };
    for (const Case& k : cases) {
        auto wnd = MakeWindow();
        // Width 4: passes with blocks 4 and 2; the second decides the result.
        SetPicture(*wnd, 4, 2, [&](int x, int y) -> uint32_t {
            if (x < 2)
                return y == 0 ? a : k.column0Top;
            return b;
        });
        wnd->ShowTessell();
        EXPECT_EQ(WorkAt(*wnd, 2, 0), k.expectBottomRight);
        EXPECT_EQ(WorkAt(*wnd, 3, 0), k.expectBottomRight);
        EXPECT_EQ(WorkAt(*wnd, 2, 1), b);
        EXPECT_EQ(WorkAt(*wnd, 3, 1), b);
    }
}

TEST_F(TessellTest, LeavesStripsOfTheLastBlockWidthNotTheImage)
{
    struct Case {
        int width;
        int lastBlock;
    } cases[] = {{9, 2}, {7, 3}, {22, 2}};
    for (const Case& c : cases) {
        auto wnd = MakeWindow();
        SetPicture(*wnd, c.width, 5, Noise);
        wnd->ShowTessell();
        bool differs = false;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < c.width; ++x) {
                const int strip = x - x % c.lastBlock;
                EXPECT_EQ(WorkAt(*wnd, x, y), WorkAt(*wnd, strip, y)) << c.width << ": " << x << "," << y;
                differs = differs || WorkAt(*wnd, x, y) != ImageAt(*wnd, x, y);
            }
        EXPECT_TRUE(differs) << c.width;
    }
}

// One pass as defined, a pixel and a row at a time: each block column from the bottom row up,
// the run carried from column to column.
void DefinedPass(const CSaverWnd& wnd, std::vector<uint32_t>& frame)
{
    const int w = wnd.m_nWidth, h = wnd.m_nHeight, b = wnd.m_nBlockSize, t = wnd.m_nThreshold;
    bool newRun = true;
    uint32_t run = 0;
    for (int left = 0; left < w; left += b)
        for (int y = 0; y < h; ++y) {
            const uint32_t s = ImageAt(wnd, left, y);
            if (newRun)
                run = s;
            for (int x = left; x < std::min(left + b, w); ++x)
                frame[(size_t)y * w + x] = run;
            newRun = false;
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = (int)((s >> shift) & 0xFF) - (int)((run >> shift) & 0xFF);
                newRun = newRun || d > t || -d > t;
            }
        }
}

// Every pass leaves what the definition paints, on pictures whose runs are all short, long or
// mixed, and on widths that leave a narrower last block column, on each vector path.
TEST_F(TessellTest, EveryPassPaintsWhatTheRowByRowDefinitionGives)
{
    const auto smooth = [](int x, int y) -> uint32_t {
        return (uint32_t)(x / 3 + y / 2) | (uint32_t)(x + y) / 5 << 8 | (Noise(x, y) & 0x07) << 16;
    };
    const auto drift = [](int x, int y) -> uint32_t {
        return y == 7 ? 0xFFFFFF : 0x404040 + (uint32_t)(x / 16);
    };
    const auto patches = [](int x, int y) -> uint32_t {
        return (x / 7 + y / 5) % 3 == 0 ? Noise(x, y) : 0x404040 + (uint32_t)(y / 4) * 0x010203;
    };
    // The large ones take several chunks a pass: whole block columns, more than 64 of them to
    // a chunk, or rows of one column, wide or tall.
    struct Case {
        const char* name;
        int width, height;
        uint32_t (*pixel)(int, int);
    } cases[] = {
        {"noise", 37, 9, Noise},          {"smooth", 300, 40, smooth},
        {"patches", 129, 31, patches},    {"large noise", 2000, 300, Noise},
        {"large smooth", 2000, 300, smooth}, {"large patches", 2000, 300, patches},
        {"tall noise", 5, 4200, Noise},   {"tall smooth", 7, 4200, smooth},
        // Two rows: tens of thousands of block columns to a chunk, nearly all changing colour.
        {"wide noise", 40000, 2, Noise},  {"wide smooth", 40000, 2, smooth},
        // Runs that go on up whole block columns and into the next, whose colours drift
        // within the threshold, each broken on row 7 alone; 301 rows, so that a search eight
        // rows at a time steps past a column's top into the next column's rows.
        {"drifting columns", 2000, 301, drift},
    };
    for (const VectorPath& path : VectorPaths()) {
        VectorLimit limit(path.level);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << path.name);
            auto wnd = MakeWindow();
            SetPicture(*wnd, c.width, c.height, c.pixel);
            std::vector<uint32_t> defined((size_t)c.width * c.height, 0);
            int passes = 0;
            State().onWait = [&](DWORD ms) {
                State().ticks += ms;
                ++passes;
                DefinedPass(*wnd, defined);
                for (size_t i = 0; i < defined.size(); ++i)
                    if (PixelOf(wnd->m_pWork, *wnd, (int)(i % c.width), (int)(i / c.width)) !=
                        defined[i]) {
                        ADD_FAILURE() << "blocks of " << wnd->m_nBlockSize << ": first at "
                                      << i % c.width << "," << i / c.width;
                        return;
                    }
            };
            wnd->ShowTessell();
            State().onWait = nullptr;
            EXPECT_GT(passes, 1);
        }
    }
}

// A close handled in the second pass's first pump: that pass paints nothing and nothing more is
// presented; the first pass's horizontal bands stay.
TEST_F(TessellTest, StopInAPassEndsWithoutPresenting)
{
    auto wnd = MakeWindow();
    SetPicture(*wnd, 8, 3, Noise);
    State().onWait = [&](DWORD ms) {
        wnd->PostMessage(WM_CLOSE);
        State().ticks += ms;
    };
    wnd->ShowTessell();
    State().onWait = nullptr;
    EXPECT_TRUE(wnd->m_bStop);
    EXPECT_EQ(Presentations(), 1);
    EXPECT_EQ(State().waits.size(), 1u);   // no pause after the stopped pass
    EXPECT_EQ(wnd->m_nBlockSize, 4);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(WorkAt(*wnd, x, y), WorkAt(*wnd, 0, y)) << x << "," << y;
    EXPECT_EQ(WorkAt(*wnd, 0, 0), ImageAt(*wnd, 0, 0));
}

// How many steps of the pass (rows of block columns, column after column) the shown frame holds
// painted as the pass paints them; every pixel past those must still be black.
size_t PaintedSteps(const Drawing& shown, const std::vector<unsigned char>& pass,
                    const CSaverWnd& wnd, int block)
{
    const int w = wnd.m_nWidth, h = wnd.m_nHeight;
    auto at = [&](const unsigned char* p, int x, int y, size_t stride) {
        const unsigned char* q = p + (size_t)y * stride + (size_t)x * 3;
        return (uint32_t)(q[0] | q[1] << 8 | q[2] << 16);
    };
    size_t steps = 0;
    bool painting = true;
    for (int left = 0; left < w; left += block)
        for (int y = 0; y < h; ++y) {
            for (int x = left; x < std::min(left + block, w); ++x) {
                const uint32_t s = at(shown.bits.data(), x, y, shown.stride);
                if (painting && s != at(pass.data(), x, y, (size_t)w * 3))
                    painting = false;
                if (!painting && s != 0) {
                    ADD_FAILURE() << "painted out of turn at " << x << "," << y;
                    return steps;
                }
            }
            steps += painting;
        }
    return steps;
}

// Messages waiting during a pass come through one a look. The pass looks before each chunk: a
// few block columns of narrow blocks, a few rows of very wide ones. Each message finds the
// frame painted exactly up to where the pass stands, the looks come at least every
// kPixelsPerChunk pixels, and every row of every block column still counts as a step.
TEST_F(TessellTest, MessagesFindThePassPaintedUpToWhereItStands)
{
    // Three chunks each: whole block columns of 3 pixels, and rows of a 2000-pixel block.
    using tessell::kPixelsPerChunk, tessell::kSamplesPerChunk;
    const int columnsPerChunk =
        (int)std::min<int64_t>(kSamplesPerChunk / 300, kPixelsPerChunk / (3 * 300));
    const int rowsPerChunk = (int)(kPixelsPerChunk / 2000);
    struct Case {
        int width, height, block;
    } cases[] = {{3 * (2 * columnsPerChunk + 1), 300, 3}, {2000, 2 * rowsPerChunk + 1, 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide, blocks of " << c.block);
        auto wnd = MakeWindow();
        // Never black, so that a painted pixel shows.
        SetPicture(*wnd, c.width, c.height, [](int x, int y) { return Noise(x, y) | 0x010101; });
        wnd->m_nBlockSize = c.block;
        wnd->m_nThreshold = 20;
        wnd->TessellPass();
        const size_t bytes = (size_t)c.width * c.height * 3;
        const std::vector<unsigned char> pass(wnd->m_pWork, wnd->m_pWork + bytes);
        std::fill(wnd->m_pWork, wnd->m_pWork + bytes, 0);
        State().keepDibBits = true;
        State().drawings.clear();
        for (int i = 0; i < 3; ++i)
            wnd->PostMessage(WM_PAINT);
        const unsigned steps = wnd->m_nPumpCalls;
        wnd->TessellPass();
        const size_t columns = (size_t)(c.width + c.block - 1) / c.block;
        EXPECT_EQ(wnd->m_nPumpCalls - steps, (unsigned)(columns * c.height));
        EXPECT_EQ(std::vector<unsigned char>(wnd->m_pWork, wnd->m_pWork + bytes), pass);
        const std::vector<Drawing> paints = DrawingsOf(Drawing::kDib);
        ASSERT_EQ(paints.size(), 3u);
        size_t before = 0;
        for (size_t k = 0; k < paints.size(); ++k) {
            const size_t painted = PaintedSteps(paints[k], pass, *wnd, c.block);
            if (k == 0)
                EXPECT_EQ(painted, 0u);
            else
                EXPECT_GT(painted, before) << "paint " << k;
            EXPECT_LE((int64_t)(painted - before) * c.block, kPixelsPerChunk) << "paint " << k;
            before = painted;
        }
    }
}

TEST_F(TessellTest, StoppedBeforeTheStartPresentsNothing)
{
    auto wnd = MakeWindow();
    SetPicture(*wnd, 8, 3, Noise);
    wnd->m_bStop = TRUE;
    wnd->ShowTessell();
    EXPECT_EQ(Presentations(), 0);
    EXPECT_EQ(wnd->m_nPumpCalls, 0u);
}

}  // namespace
