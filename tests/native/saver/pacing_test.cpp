#include "support/saver_fixture.h"

#include "platform/system.h"

namespace {

using fw::headless::Drawing;
using fw::headless::State;

class PacingTest : public SaverFixture {};

uint32_t Grey(int x, int y)
{
    return (uint32_t)(x * 5 + y) * 0x010101u;
}

TEST_F(PacingTest, StepCounterPresentsAndPausesOncePerGranularityPlusOneSteps)
{
    struct Case { int granularity, steps, expected; } cases[] = {
        {0, 10, 10}, {-3, 10, 10}, {1, 7, 3}, {50, 50, 0}, {50, 51, 1}, {50, 152, 2}, {50, 153, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "granularity " << c.granularity << ", " << c.steps);
        auto wnd = MakeWindow(32, 32);
        SetPicture(*wnd, 4, 4, Grey);
        wnd->m_nGranularity = c.granularity;
        wnd->m_nDelay = 5;
        State().drawings.clear();
        State().waits.clear();
        int counter = 0;
        for (int i = 0; i < c.steps; ++i)
            wnd->CountStep(counter);
        EXPECT_EQ(Presentations(), (size_t)c.expected);
        EXPECT_EQ(State().waits.size(), (size_t)c.expected);   // one pause per presentation
    }
}

// Once a stop is asked, or the window is gone, a step neither presents nor pauses.
TEST_F(PacingTest, StepCounterNeitherPresentsNorPausesOnceStopped)
{
    for (bool destroy : {false, true}) {
        auto wnd = MakeWindow(32, 32);
        SetPicture(*wnd, 4, 4, Grey);
        wnd->m_nGranularity = 0;
        wnd->m_nDelay = 5;
        if (destroy)
            wnd->DestroyWindow();
        else
            wnd->m_bStop = TRUE;
        State().drawings.clear();
        State().waits.clear();
        const DWORD ticks = State().ticks;
        int counter = 0;
        for (int i = 0; i < 3; ++i)
            wnd->CountStep(counter);
        EXPECT_EQ(Presentations(), 0u) << destroy;
        EXPECT_TRUE(State().waits.empty()) << destroy;
        EXPECT_EQ(State().ticks, ticks) << destroy;
        EXPECT_EQ(counter, 0);
    }
}

// A style run on a small picture: Wipe makes three sweeps of one step per column, each sweep
// with its own counter, and presents once more at its end.
TEST_F(PacingTest, WipeRunPresentsByGranularity)
{
    struct Case { int width, granularity; size_t expected; } cases[] = {
        {10, 0, 3 * 10 + 1},
        {120, 50, 3 * 2 + 1},
        {51, 50, 3 * 1 + 1},
        {50, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " columns, granularity " << c.granularity);
        auto wnd = MakeWindow(200, 50);
        SetPicture(*wnd, c.width, 3, Grey);
        wnd->m_nGranularity = c.granularity;
        wnd->m_nDelay = 0;
        State().drawings.clear();
        wnd->ShowWipe(FALSE);
        EXPECT_EQ(Presentations(), c.expected);
        EXPECT_EQ(wnd->m_nPumpCalls, 3u * c.width);
    }
}

TEST_F(PacingTest, PumpLetsExactlyOneWaitingMessageThrough)
{
    auto wnd = MakeWindow(32, 32);
    wnd->PumpWaitingMessage();   // nothing waiting: nothing happens
    EXPECT_TRUE(State().drawings.empty());

    wnd->PostMessage(WM_PAINT);
    wnd->PostMessage(WM_PAINT);
    wnd->PumpWaitingMessage();
    EXPECT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(State().queue.size(), 1u);
    EXPECT_EQ(wnd->m_nPumpCalls, 2u);
}

// The clock moves by at most 7 ms a wait, so the pause takes several waits; starting near the
// top of the 32-bit range makes the count wrap in the middle.
TEST_F(PacingTest, PauseKeepsItsLengthAcrossTheTickWrap)
{
    for (DWORD start : {0u, 0xFFFFFFF5u, 0xFFFFFFFFu, 0x7FFFFFF0u}) {
        SCOPED_TRACE(start);
        auto wnd = MakeWindow(32, 32);
        wnd->m_nDelay = 100;
        State().ticks = start;
        State().waits.clear();
        State().onWait = [](DWORD ms) { State().ticks += ms < 7 ? ms : 7; };
        wnd->BusyWait();
        EXPECT_EQ((DWORD)(State().ticks - start), 100u);
        ASSERT_EQ(State().waits.size(), 15u);   // 14 x 7 ms, then the last 2
        for (size_t i = 0; i < State().waits.size(); ++i)
            EXPECT_EQ(State().waits[i], 100u - 7u * i);   // asks only for what remains
    }
}

TEST_F(PacingTest, ZeroDelayReturnsAtOnce)
{
    auto wnd = MakeWindow(32, 32);
    wnd->m_nDelay = 0;
    State().ticks = 1000;
    wnd->BusyWait();
    EXPECT_TRUE(State().waits.empty());
    EXPECT_EQ(State().ticks, 1000u);
}

// A stop asked while the pause sleeps (a message sent from another thread, handled as the queue
// is looked at, or the preview's host found gone) ends the pause at its next wake, however long
// the delay: no pause outlives a stop.
TEST_F(PacingTest, AStopEndsThePauseAtItsNextWake)
{
    for (int delay : {300, 60000, -1}) {
        SCOPED_TRACE(delay);
        auto wnd = MakeWindow(32, 32);
        wnd->m_nDelay = delay;
        State().ticks = 500;
        State().waits.clear();
        CSaverWnd* pWnd = wnd.get();
        State().onWait = [pWnd](DWORD) {
            State().ticks += 3;
            if (pWnd->m_bStop)   // a pause that went on: a message ends it, so the case fails
                State().queue.push_back({pWnd->m_hWnd, WM_PAINT, 0, 0});
            pWnd->SetStop(TRUE);
        };
        wnd->BusyWait();
        EXPECT_EQ(State().waits.size(), 1u);
        EXPECT_EQ(State().ticks, 503u);
    }
}

// Input ends even the longest pause, a negative stored delay included, and the pause itself
// lets nothing through: the message is still queued for the next step's pump.
TEST_F(PacingTest, WaitingMessageEndsALongPauseAtOnce)
{
    for (int delay : {60000, -1}) {
        for (bool queuedBefore : {true, false}) {
            SCOPED_TRACE(testing::Message() << delay << (queuedBefore ? " queued" : " arriving"));
            auto wnd = MakeWindow(32, 32);
            wnd->m_nDelay = delay;
            State().ticks = 500;
            State().waits.clear();
            HWND hwnd = wnd->m_hWnd;
            if (queuedBefore)
                wnd->PostMessage(WM_KEYDOWN, 0x41, 0);
            State().onWait = [hwnd](DWORD) {
                State().ticks += 3;
                State().queue.push_back({hwnd, WM_KEYDOWN, 0x41, 0});
            };
            wnd->BusyWait();
            EXPECT_EQ(State().waits.size(), queuedBefore ? 0u : 1u);
            if (!queuedBefore) {
                EXPECT_EQ(State().waits[0], (DWORD)delay);
            }
            EXPECT_LE(State().ticks - 500u, 3u);
            ASSERT_EQ(State().queue.size(), 1u);
            EXPECT_EQ(State().queue.front().msg, (UINT)WM_KEYDOWN);
            State().queue.clear();
        }
    }
}

}  // namespace
