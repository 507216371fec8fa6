#include "support/saver_fixture.h"

#include "platform/system.h"

namespace {

using fw::headless::State;

// A self-deleting saver window that counts its destructions and, on a test message, destroys
// its parent, the way the preview's host can vanish at any moment.
class CountedWnd : public CSaverWnd {
public:
    static const UINT kDestroyParent = WM_USER + 1;
    static int destroyed;

    CountedWnd() : CSaverWnd(TRUE) {}
    ~CountedWnd() override { ++destroyed; }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == kDestroyParent) {
            fw::headless::DestroyHandle(parent);
            return 0;
        }
        return CSaverWnd::WindowProc(msg, wParam, lParam);
    }
    HWND parent = nullptr;
};
int CountedWnd::destroyed = 0;

class LifecycleTest : public SaverFixture {
protected:
    // A shown preview with only Wipe on, presenting after every step without pausing; unless
    // told otherwise, its picture is in place of the read's.
    CountedWnd* StartPreview(bool picture = true)
    {
        CountedWnd::destroyed = 0;
        HWND parent = fw::headless::CreatePlainWindow({0, 0, 80, 60});
        CountedWnd* wnd = new CountedWnd;
        wnd->parent = parent;
        State().queue.clear();   // the read's wake
        if (picture)
            SetPicture(*wnd, 16, 12, [](int x, int y) { return (uint32_t)(x * 16 + y * 4096 + 1); });
        wnd->m_bDoTessell = wnd->m_bDoSquare = wnd->m_bDoPlanarSquare = FALSE;
        wnd->m_bDoTriangles = wnd->m_bDoPlanarTriangles = FALSE;
        wnd->m_bEraseWipe = wnd->m_bEraseSquares = wnd->m_bEraseTriangles = FALSE;
        wnd->m_nDelay = 0;
        wnd->m_nGranularity = 0;
        EXPECT_TRUE(wnd->Create(0, WS_CHILD | WS_VISIBLE, {0, 0, 80, 60}, parent, 0, nullptr));
        app_->m_pMainWnd = wnd;
        return wnd;
    }

    // Runs the loop until it ends, as the program's loop does.
    void RunLoop()
    {
        while (app_->PumpMessage()) {
        }
    }
};

TEST_F(LifecycleTest, CloseInsideTheShowFreesTheWindowAfterTheShowReturns)
{
    CountedWnd* wnd = StartPreview();
    HWND hwnd = wnd->m_hWnd;
    // WM_SHOW_START is queued first; the close reaches the window from inside the first step.
    wnd->PostMessage(WM_CLOSE);
    ASSERT_TRUE(fw::headless::DispatchOne());
    EXPECT_FALSE(fw::IsWindowHandle(hwnd));
    EXPECT_EQ(CountedWnd::destroyed, 1);
    EXPECT_EQ(app_->m_pMainWnd, nullptr);
    // Quit from the main window's end and from the scheduler's; the loop then ends with 0.
    EXPECT_EQ(State().quitsPosted, (std::vector<int>{0, 0}));
    RunLoop();
    EXPECT_EQ(app_->m_nExitCode, 0);
}

TEST_F(LifecycleTest, ParentDestroyedInsideTheShowEndsItTheSameWay)
{
    CountedWnd* wnd = StartPreview();
    HWND hwnd = wnd->m_hWnd;
    HWND parent = wnd->parent;
    wnd->PostMessage(CountedWnd::kDestroyParent);
    RunLoop();
    EXPECT_FALSE(fw::IsWindowHandle(parent));
    EXPECT_FALSE(fw::IsWindowHandle(hwnd));
    EXPECT_EQ(CountedWnd::destroyed, 1);
    EXPECT_EQ(app_->m_nExitCode, 0);
}

// The host's program ends without destroying its children, and perhaps takes the preview's
// window with it without a message (as Wine does): the preview ends within 300 ms whatever its
// state, in a pause of any length, in a show with nothing to draw, in every style and while it
// still waits for its picture; a window still there ends as if closed.
TEST_F(LifecycleTest, APreviewWhoseHostIsGoneEnds)
{
    BOOL CSaverWnd::* const wipe = &CSaverWnd::m_bDoWipe;
    struct Case {
        const char* name;
        BOOL CSaverWnd::* style;   // the one style on, or none
        int delay;
        bool readHeld;
        bool windowDropped;   // the preview's window goes with its host, without a message
    } cases[] = {
        {"in a show", wipe, 5000, false, false},
        {"with nothing to draw", nullptr, 5000, false, false},
        {"while the picture is read", wipe, 5000, true, false},
        {"dropped, no pause", wipe, 0, false, true},
        {"dropped, pauses of 300 ms", wipe, 300, false, true},
        {"dropped, pauses of a minute", wipe, 60000, false, true},
        {"dropped, a negative pause", wipe, -1, false, true},
        {"dropped, with nothing to draw", nullptr, 60000, false, true},
        {"dropped while the picture is read", wipe, 60000, true, true},
        {"dropped in Tessell", &CSaverWnd::m_bDoTessell, 60000, false, true},
        {"dropped in Squares", &CSaverWnd::m_bDoSquare, 60000, false, true},
        {"dropped in 3 Color Squares", &CSaverWnd::m_bDoPlanarSquare, 60000, false, true},
        {"dropped in Triangles", &CSaverWnd::m_bDoTriangles, 60000, false, true},
        {"dropped in 3-Color Triangles", &CSaverWnd::m_bDoPlanarTriangles, 60000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State().queue.clear();
        State().quitPending = false;
        State().holdJobs = c.readHeld;
        State().waits.clear();
        State().ticksPerRead = 1;   // time passes in a show without pauses too
        CountedWnd* wnd = StartPreview(!c.readHeld);
        wnd->m_bDoWipe = FALSE;
        if (c.style)
            wnd->*c.style = TRUE;
        wnd->m_nDelay = c.delay;
        const HWND hwnd = wnd->m_hWnd, parent = wnd->parent;
        // The host goes at the 40th wait or presentation, whichever the show makes.
        int events = 0;
        DWORD goneAt = 0;
        bool forced = false;
        auto event = [&] {
            if (++events != 40)
                return;
            State().windows[parent].alive = false;
            if (c.windowDropped)
                State().windows[hwnd].alive = false;
            goneAt = State().ticks;
        };
        State().onWindowDCReleased = event;
        State().onWait = [&](DWORD ms) {
            State().ticks += ms;
            event();
            // A preview that never notices, or a pause that outlives the stop: a message wakes
            // it and the stop is forced, so that the case fails rather than runs for ever.
            if (goneAt > 0 && State().ticks - goneAt > 1000 && !forced) {
                forced = true;
                State().queue.push_back({hwnd, WM_CLOSE, 0, 0});
                if (CountedWnd::destroyed == 0)
                    wnd->SetStop(TRUE);
            }
        };
        RunLoop();
        State().onWait = nullptr;
        State().onWindowDCReleased = nullptr;
        State().ticksPerRead = 0;
        ASSERT_GT(goneAt, 0u);
        EXPECT_LE(State().ticks - goneAt, 300u);
        EXPECT_FALSE(fw::IsWindowHandle(hwnd));
        if (c.windowDropped) {
            EXPECT_EQ(CountedWnd::destroyed, 0);   // no message came to end it
            app_->m_pMainWnd = nullptr;
            delete wnd;
        } else {
            EXPECT_EQ(CountedWnd::destroyed, 1);
        }
        EXPECT_EQ(app_->m_nExitCode, 0);
        State().heldJobs.clear();
    }
}

TEST_F(LifecycleTest, WindowDestroyedOutsideTheShowIsFreedAtOnce)
{
    CountedWnd* wnd = StartPreview();
    State().queue.clear();
    wnd->DestroyWindow();
    EXPECT_EQ(CountedWnd::destroyed, 1);
}

}  // namespace
