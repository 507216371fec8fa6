// The show waits for its picture's read while the window answers its messages: the window is
// black meanwhile, input ends the run at once, and the program ends without waiting for the
// read. The headless backend holds the read until the test lets it end.
#include "support/saver_fixture.h"

#include "platform/system.h"
#include "saver/full_screen_wnd.h"
#include "saver/scheduler.h"

namespace {

using fw::headless::Drawing;
using fw::headless::State;

// The first pick ends the run, as a close would, and notes what the read left.
int g_picks = 0;
std::string g_errorAtPick;
void CloseAtFirstPick(CSaverWnd& wnd, int, int)
{
    if (g_picks++ == 0)
        g_errorAtPick = wnd.m_strLoadError;
    wnd.m_bStop = TRUE;
    wnd.PostMessage(WM_CLOSE);
}

class ReadWaitTest : public SaverFixture {
protected:
    ReadWaitTest()
    {
        State().holdJobs = true;
        g_picks = 0;
        g_errorAtPick.clear();
        SetPickWatcher(CloseAtFirstPick);
        app_->m_args = {"vorlix.scr", "/s"};
        EXPECT_TRUE(app_->InitInstance());
        hwnd_ = app_->m_pMainWnd->m_hWnd;
    }
    ~ReadWaitTest() override { SetPickWatcher(nullptr); }

    // The program's message loop, to its end; a run still going after many waits is ended by
    // a close, so that a fault fails the test instead of hanging it.
    int RunToTheEnd()
    {
        State().onWait = [this](DWORD ms) {
            State().ticks += ms;
            if (onWait_)
                onWait_(State().waits.size());
            if (State().waits.size() == 1000)
                State().queue.push_back({hwnd_, WM_CLOSE, 0, 0});
        };
        while (app_->PumpMessage()) {
        }
        return app_->m_nExitCode;
    }

    HWND hwnd_;
    std::function<void(size_t)> onWait_;
};

TEST_F(ReadWaitTest, WhileThePictureIsReadTheWindowIsBlackAndAKeyEndsTheRun)
{
    onWait_ = [this](size_t waits) {
        if (waits == 3)
            State().queue.push_back({hwnd_, WM_PAINT, 0, 0});
        if (waits == 5)
            State().queue.push_back({hwnd_, WM_KEYDOWN, 'A', 0});
    };
    EXPECT_EQ(RunToTheEnd(), 0);
    EXPECT_EQ(State().waits.size(), 5u) << "the key ended the run at once";
    EXPECT_FALSE(fw::IsWindowHandle(hwnd_));
    EXPECT_EQ(g_picks, 0) << "no style before the picture";
    EXPECT_EQ(State().heldJobs.size(), 1u) << "the end did not wait for the read";
    const std::vector<Drawing> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);   // the paint's black, and no picture nor message
    EXPECT_EQ(drawn[0].kind, Drawing::kFillBlack);
    EXPECT_TRUE(fw::headless::MessageBoxes().empty());

    fw::headless::RunHeldJobs();   // the read ends after its window: it frees what it made
}

TEST_F(ReadWaitTest, TheShowStartsOnceTheReadHasEnded)
{
    onWait_ = [](size_t waits) {
        if (waits == 4) {
            EXPECT_EQ(g_picks, 0);
            fw::headless::RunHeldJobs();
        }
    };
    EXPECT_EQ(RunToTheEnd(), 0);
    EXPECT_EQ(State().waits.size(), 4u);
    EXPECT_EQ(g_picks, 1);
    EXPECT_EQ(g_errorAtPick, "Cant open GIF :\n<sample picture>") << "the read was taken";
    EXPECT_FALSE(fw::IsWindowHandle(hwnd_));
}

}  // namespace
