#include "support/saver_fixture.h"

#include "platform/system.h"
#include "saver/scheduler.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

const unsigned char kMarker = 0xAB;

uint32_t g_seed;
int Lcg()
{
    g_seed = g_seed * 1103515245u + 12345u;
    return (int)((g_seed >> 16) & 0x7FFF);
}

std::vector<int> g_script;
size_t g_scriptPos;
int Scripted()
{
    return g_scriptPos < g_script.size() ? g_script[g_scriptPos++] : Lcg();
}

struct Pick {
    int pick, previous;
    unsigned pumps;   // effect steps made before the pick
    bool marked;      // the work buffer still held the marker when the pick was drawn
    size_t drawings;  // drawings made before the pick
};
std::vector<Pick> g_picks;
size_t g_stopAfter;
HWND g_closeAt = nullptr;   // posts WM_CLOSE to it when the target pick comes
int g_closePick = -1;

bool AllMarked(const CSaverWnd& w)
{
    const size_t n = (size_t)w.m_nWidth * w.m_nHeight * 3;
    return std::all_of(w.m_pWork, w.m_pWork + n, [](unsigned char b) { return b == kMarker; });
}

bool AllBlack(const CSaverWnd& w)
{
    const size_t n = (size_t)w.m_nWidth * w.m_nHeight * 3;
    return std::all_of(w.m_pWork, w.m_pWork + n, [](unsigned char b) { return b == 0; });
}

// Records each pick, marks the buffer so the next pick shows whether it was cleared or left
// alone, and stops the show after enough picks.
void Record(CSaverWnd& w, int pick, int previous)
{
    bool marked = w.m_pWork && AllMarked(w);
    if (!g_picks.empty() && w.m_pWork) {
        // the pick before: a disabled drawing style cleared, an eraser that did not run left
        // the buffer alone
        const Pick& last = g_picks.back();
        bool ran = w.m_nPumpCalls != last.pumps;
        if (!ran && last.pick >= 3) {
            EXPECT_TRUE(AllBlack(w)) << "pick " << last.pick << " did not clear";
        }
        if (!ran && last.pick < 3) {
            EXPECT_TRUE(marked) << "eraser " << last.pick << " touched the buffer";
        }
    }
    g_picks.push_back({pick, previous, w.m_nPumpCalls, marked, State().drawings.size()});
    if (w.m_pWork)
        std::fill(w.m_pWork, w.m_pWork + (size_t)w.m_nWidth * w.m_nHeight * 3, kMarker);
    if (g_picks.size() > g_stopAfter)
        w.m_bStop = TRUE;
    if (pick == g_closePick && g_closeAt)
        fw::headless::State().queue.push_back({g_closeAt, WM_CLOSE, 0, 0});
}

class SchedulerTest : public SaverFixture {
protected:
    SchedulerTest()
    {
        g_picks.clear();
        g_script.clear();
        g_scriptPos = 0;
        g_seed = 12345;
        g_stopAfter = 1000000;
        g_closeAt = nullptr;
        g_closePick = -1;
        SetPickWatcher(Record);
        SetRandSource(Scripted);
    }
    ~SchedulerTest() override { SetPickWatcher(nullptr); }

    std::unique_ptr<CSaverWnd> ShowWindow(unsigned flagBits, bool picture = true)
    {
        auto wnd = MakeWindow(64, 48);
        State().quitPending = false;   // left by an earlier show
        State().quitsPosted.clear();
        if (picture)
            SetPicture(*wnd, 6, 4, [](int x, int y) { return (uint32_t)(x * 40 + y * 9 + 1) * 0x010307u; });
        SetStyles(*wnd, flagBits);
        wnd->m_nDelay = 0;
        wnd->m_nGranularity = 1000;
        return wnd;
    }
};

// Each pick's verdict: whether its effect ran, told by the effect steps made until the next pick.
TEST_F(SchedulerTest, PicksFollowTheRulesOverThousandsOfPicks)
{
    const unsigned configs[] = {0x1FF, 0x007, 0x00F, 0x0C5, 0x13A, 0x000};
    uint32_t seed = 99;
    for (unsigned flags : configs) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << flags);
        g_picks.clear();
        g_seed = seed += 7919;
        g_stopAfter = 800;
        auto wnd = ShowWindow(flags);
        State().quitsPosted.clear();
        fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_START, 0, 0);
        ASSERT_EQ(g_picks.size(), g_stopAfter + 1);
        EXPECT_EQ(State().quitsPosted, std::vector<int>{0});
        // stopped as the last pick came: its effect ends at once and nothing is presented
        EXPECT_EQ(wnd->m_nPumpCalls, g_picks.back().pumps);
        EXPECT_EQ(State().drawings.size(), g_picks.back().drawings);

        EXPECT_EQ(g_picks[0].previous, 2);
        EXPECT_NE(g_picks[0].pick, 2);
        int runs[9] = {};
        for (size_t k = 0; k + 1 < g_picks.size(); ++k) {
            const Pick& p = g_picks[k];
            ASSERT_GE(p.pick, 0);
            ASSERT_LE(p.pick, 8);
            ASSERT_NE(p.pick, p.previous);
            if (k > 0) {
                ASSERT_EQ(p.previous, g_picks[k - 1].pick);
            }
            bool ran = g_picks[k + 1].pumps != p.pumps;
            bool allowed = (flags >> p.pick & 1) && (p.pick >= 3 || p.previous >= 4);
            ASSERT_EQ(ran, allowed) << "pick " << k << ": " << p.pick << " after " << p.previous;
            runs[p.pick] += ran;
        }
        for (int i = 0; i < 9; ++i)
            if (flags >> i & 1) {
                EXPECT_GT(runs[i], 0) << "style " << i << " never ran";
            }
    }
}

TEST_F(SchedulerTest, RedrawsUntilARepeatIsAvoided)
{
    g_script = {9 * 7 + 2, 5, 14, 5, 23, 6};   // 2 (the starting previous), 5, 5, 5, 5, 6
    g_stopAfter = 2;
    auto wnd = ShowWindow(0);
    fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_START, 0, 0);
    ASSERT_EQ(g_picks.size(), 3u);
    EXPECT_EQ(g_picks[0].pick, 5);
    EXPECT_EQ(g_picks[1].pick, 6);
    EXPECT_EQ(g_scriptPos, 6u);
}

// A stop asked inside a step's pump ends the show within that very step: one effect step,
// nothing presented after it, the quit message posted.
TEST_F(SchedulerTest, CloseInAStepEndsTheShowWithinThatStep)
{
    for (int target = 0; target < 9; ++target) {
        SCOPED_TRACE(testing::Message() << "pick " << target);
        g_picks.clear();
        g_script = target < 3 ? std::vector<int>{4, target} : std::vector<int>{target};
        g_scriptPos = 0;
        g_closePick = target;
        auto wnd = ShowWindow(1u << target);
        g_closeAt = wnd->m_hWnd;
        State().quitsPosted.clear();
        State().drawings.clear();
        fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_START, 0, 0);
        ASSERT_FALSE(g_picks.empty());
        EXPECT_EQ(g_picks.back().pick, target);
        EXPECT_EQ(wnd->m_nPumpCalls - g_picks.back().pumps, 1u);
        EXPECT_FALSE(wnd->IsWindow());
        EXPECT_EQ(State().quitsPosted, std::vector<int>{0});
        EXPECT_TRUE(std::none_of(State().drawings.begin(), State().drawings.end(),
                                 [](const Drawing& d) { return d.kind == Drawing::kDib; }));
    }
}

// When nothing makes a step, every pick from the 32nd on waits for a message instead of spinning,
// and the close that arrives during a wait ends the show before another pick.
TEST_F(SchedulerTest, WithNothingToDrawItWaitsAndIsDismissedAtOnce)
{
    struct Case { const char* name; unsigned flags; bool picture; } cases[] = {
        {"every style off", 0x000, true},
        {"no image, Tessell, Wipe and erasing Wipe", 0x049, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_picks.clear();
        auto wnd = ShowWindow(c.flags, c.picture);
        HWND hwnd = wnd->m_hWnd;
        State().ticks = 0;
        State().waits.clear();
        State().quitsPosted.clear();
        State().onWait = [hwnd](DWORD ms) {
            State().ticks += ms;
            if (State().waits.size() == 20)
                State().queue.push_back({hwnd, WM_CLOSE, 0, 0});
        };
        fw::SendMessageTo(hwnd, WM_SHOW_START, 0, 0);
        EXPECT_EQ(g_picks.size(), 31u + 20u);   // then one pick per wait, none after the close
        ASSERT_EQ(State().waits.size(), 20u);
        for (DWORD w : State().waits)
            EXPECT_EQ(w, 100u);
        EXPECT_EQ(State().ticks, 2000u);
        EXPECT_FALSE(wnd->IsWindow());
        EXPECT_EQ(State().quitsPosted, std::vector<int>{0});
        EXPECT_EQ(wnd->m_nPumpCalls, 0u);
    }
}

// Each single-effect message runs its style once, exactly as the direct call does: no clearing,
// no presentation of its own, no quit message.
TEST_F(SchedulerTest, SingleEffectMessagesRunTheirStyleOnce)
{
    struct Case { UINT msg; void (*run)(CSaverWnd&); } cases[] = {
        {WM_SHOW_SQUARES, [](CSaverWnd& w) { w.ShowSquares(FALSE); }},
        {WM_SHOW_PLANARSQUARES, [](CSaverWnd& w) { w.ShowPlanarSquares(); }},
        {WM_SHOW_WIPE, [](CSaverWnd& w) { w.ShowWipe(FALSE); }},
        {WM_SHOW_TESSELL, [](CSaverWnd& w) { w.ShowTessell(); }},
        {WM_SHOW_PLANARTRIANGLES, [](CSaverWnd& w) { w.ShowPlanarTriangles(); }},
    };
    SetPickWatcher(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        std::vector<unsigned char> work[2];
        size_t drawings[2];
        unsigned steps[2];
        for (int viaMessage = 0; viaMessage < 2; ++viaMessage) {
            auto wnd = ShowWindow(0);   // flags are not looked at
            wnd->m_nGranularity = 2;
            std::fill(wnd->m_pWork, wnd->m_pWork + 6 * 4 * 3, 0x55);
            g_seed = 4242;
            State().drawings.clear();
            if (viaMessage)
                EXPECT_EQ(fw::SendMessageTo(wnd->m_hWnd, c.msg, 7, 9), 0);
            else
                c.run(*wnd);
            work[viaMessage].assign(wnd->m_pWork, wnd->m_pWork + 6 * 4 * 3);
            drawings[viaMessage] = State().drawings.size();
            steps[viaMessage] = wnd->m_nPumpCalls;
        }
        EXPECT_GT(steps[1], 0u);
        EXPECT_EQ(steps[1], steps[0]);
        EXPECT_EQ(drawings[1], drawings[0]);
        EXPECT_EQ(work[1], work[0]);
        EXPECT_TRUE(State().quitsPosted.empty());
    }
}

TEST_F(SchedulerTest, TrianglesMessageRepeatsUntilStopped)
{
    SetPickWatcher(nullptr);
    // Already stopped: nothing at all, not even the clearing.
    auto wnd = ShowWindow(0);
    std::fill(wnd->m_pWork, wnd->m_pWork + 6 * 4 * 3, kMarker);
    wnd->m_bStop = TRUE;
    fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_TRIANGLES, 0, 0);
    EXPECT_TRUE(AllMarked(*wnd));
    EXPECT_EQ(wnd->m_nPumpCalls, 0u);
    EXPECT_TRUE(State().drawings.empty());

    // Running: repeats the style until a close comes in through a step, with no image too.
    for (bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "picture" : "no image");
        auto w = ShowWindow(0, picture);
        w->m_nDelay = 10;
        HWND hwnd = w->m_hWnd;
        State().waits.clear();
        State().onWait = [hwnd](DWORD ms) {
            State().ticks += ms;
            if (State().waits.size() == 50)
                State().queue.push_back({hwnd, WM_CLOSE, 0, 0});
        };
        fw::SendMessageTo(hwnd, WM_SHOW_TRIANGLES, 0, 0);
        EXPECT_FALSE(w->IsWindow());
        EXPECT_EQ(State().waits.size(), 50u);
        State().onWait = nullptr;
    }
}

// A 2 x 2 picture makes Triangles paint nothing: one cycle, its presentation, a pause and the
// final presentation. The pause marks the buffer, so each repeat's first presentation shows
// whether the repeat cleared it.
TEST_F(SchedulerTest, TrianglesMessageClearsBeforeEachRepeat)
{
    SetPickWatcher(nullptr);
    auto wnd = MakeWindow(64, 48);
    SetPicture(*wnd, 2, 2, [](int x, int y) { return (uint32_t)(x + 2 * y + 1) * 0x101010u; });
    const HWND hwnd = wnd->m_hWnd;
    auto mark = [&] {
        std::fill(wnd->m_pWork, wnd->m_pWork + 2 * 2 * 3, kMarker);
        wnd->m_changed.Mark({0, 0, 2, 2});
    };
    mark();
    State().onWait = [&](DWORD ms) {
        State().ticks += ms;
        mark();
        if (State().waits.size() == 4)
            State().queue.push_back({hwnd, WM_CLOSE, 0, 0});
    };
    fw::SendMessageTo(hwnd, WM_SHOW_TRIANGLES, 0, 0);
    State().onWait = nullptr;

    // A frame still black since its clearing is presented as a black fill.
    std::vector<const Drawing*> shown;
    for (const Drawing& d : State().drawings)
        if (d.kind == Drawing::kDib || d.kind == Drawing::kFillBlack)
            shown.push_back(&d);
    ASSERT_EQ(shown.size(), 8u);   // four repeats; the fifth is stopped in its first step
    for (size_t i = 0; i < shown.size(); ++i) {
        const unsigned char want = i % 2 == 0 ? 0 : kMarker;
        if (shown[i]->kind == Drawing::kFillBlack) {
            EXPECT_EQ(want, 0) << "presentation " << i;
            continue;
        }
        for (int row = 0; row < 2; ++row)
            for (int b = 0; b < 2 * 3; ++b)
                ASSERT_EQ(shown[i]->bits[(size_t)row * shown[i]->stride + b], want)
                    << "presentation " << i << " row " << row << " byte " << b;
    }
}

unsigned g_clock;
unsigned Clock()
{
    return g_clock;
}

// Each start begins with the C library's first state; only the seed from the clock the window
// is made at tells two starts apart.
TEST_F(SchedulerTest, StartsAtDifferentTimesPickDifferently)
{
    SetRandSource(nullptr);
    SetSeedClock(Clock);
    auto picksAt = [&](unsigned seconds) {
        std::srand(1);
        g_clock = seconds;
        g_picks.clear();
        g_stopAfter = 30;
        auto wnd = ShowWindow(0);
        fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_START, 0, 0);
        std::vector<int> picks;
        for (const Pick& p : g_picks)
            picks.push_back(p.pick);
        return picks;
    };
    const std::vector<int> first = picksAt(1700000000), again = picksAt(1700000000);
    EXPECT_EQ(first.size(), 31u);
    EXPECT_EQ(again, first);
    EXPECT_NE(picksAt(1700000001), first);
    EXPECT_NE(picksAt(1800000000), first);
}

}  // namespace
