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

// The host's program ends without destroying its children: the preview finds its parent gone
// within a tenth of a second, in a show, in a show with nothing to draw, and while it still
// waits for its picture; it then ends as if closed.
TEST_F(LifecycleTest, APreviewWhoseHostIsGoneEnds)
{
    struct Case {
        const char* name;
        bool drawing;   // Wipe on, with pauses of 5 s
        bool readHeld;
    } cases[] = {
        {"in a show", true, false},
        {"with nothing to draw", false, false},
        {"while the picture is read", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State().queue.clear();
        State().quitPending = false;
        State().holdJobs = c.readHeld;
        State().waits.clear();
        CountedWnd* wnd = StartPreview(!c.readHeld);
        wnd->m_bDoWipe = c.drawing;
        wnd->m_nDelay = 5000;
        const HWND hwnd = wnd->m_hWnd, parent = wnd->parent;
        size_t goneAt = 0;
        State().onWait = [&](DWORD ms) {
            State().ticks += ms;
            if (State().waits.size() == 40) {
                State().windows[parent].alive = false;   // its children are left as they are
                goneAt = State().ticks;
            }
            if (State().waits.size() == 2000)   // a preview that never notices
                State().queue.push_back({hwnd, WM_CLOSE, 0, 0});
        };
        RunLoop();
        State().onWait = nullptr;
        ASSERT_GT(goneAt, 0u);
        EXPECT_LE(State().ticks - goneAt, 110u);
        EXPECT_FALSE(fw::IsWindowHandle(hwnd));
        EXPECT_EQ(CountedWnd::destroyed, 1);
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
