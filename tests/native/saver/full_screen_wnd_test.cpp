/*
 * Checks which window messages end the full-screen saver and how. Each test sends messages
 * straight to the window's handle, then looks at two separate results: the m_bStop flag and a
 * WM_CLOSE waiting in the headless queue. Because the close is posted and not sent, the window
 * outlives the message until the queue is dispatched, so one window can serve several cases if the
 * flag and queue are reset between them.
 */
#include "support/saver_fixture.h"

#include "platform/system.h"
#include "saver/full_screen_wnd.h"

namespace {

using fw::headless::State;

class FullScreenTest : public SaverFixture {
protected:
    FullScreenTest()
    {
        // The window deletes itself when destroyed, so its handle is copied: hwnd_ can still be
        // tested when wnd_ may no longer be touched.
        wnd_ = new CFullScreenSaverWnd;
        EXPECT_TRUE(wnd_->CreateFullScreen());
        hwnd_ = wnd_->m_hWnd;
        State().queue.clear();
    }
    ~FullScreenTest() override
    {
        // A test may already have ended the window, and wnd_ would then dangle.
        if (fw::IsWindowHandle(hwnd_))
            wnd_->DestroyWindow();
    }

    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return fw::SendMessageTo(hwnd_, msg, wParam, lParam);
    }
    bool ClosePosted() const
    {
        for (const auto& m : State().queue)
            if (m.hwnd == hwnd_ && m.msg == WM_CLOSE)
                return true;
        return false;
    }

    CFullScreenSaverWnd* wnd_;
    HWND hwnd_;
};

TEST_F(FullScreenTest, FirstMouseReportIsOnlyRecorded)
{
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(200, 100));
    EXPECT_EQ(wnd_->m_ptFirstMouse.x, 200);
    EXPECT_EQ(wnd_->m_ptFirstMouse.y, 100);
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(200, 100));
    EXPECT_FALSE(wnd_->m_bStop);
    EXPECT_FALSE(ClosePosted());
}

// (-1, -1) doubles as the mark for no position yet, so the report at (5, 6) counts as the first
// one and not as a movement.
TEST_F(FullScreenTest, AReportAtMinusOneLeavesThePositionUnset)
{
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(-1, -1));
    EXPECT_EQ(wnd_->m_ptFirstMouse.x, -1);
    EXPECT_EQ(wnd_->m_ptFirstMouse.y, -1);
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
    EXPECT_EQ(wnd_->m_ptFirstMouse.x, 5);
    EXPECT_FALSE(wnd_->m_bStop);
}

TEST_F(FullScreenTest, OnePixelAwayEndsTheShow)
{
    // One case for each axis: x goes from 200 to 201, then y from 100 to 99.
    for (LPARAM moved : {MAKELPARAM(201, 100), MAKELPARAM(200, 99)}) {
        wnd_->m_bStop = FALSE;
        State().queue.clear();
        wnd_->m_ptFirstMouse = {200, 100};
        Send(WM_MOUSEMOVE, 0, moved);
        EXPECT_TRUE(wnd_->m_bStop);
        EXPECT_TRUE(ClosePosted());
    }
}

TEST_F(FullScreenTest, PressesEndTheShowAndReleasesDoNot)
{
    for (UINT msg : {(UINT)WM_KEYUP, (UINT)WM_SYSKEYUP, (UINT)WM_LBUTTONUP}) {
        Send(msg, 0x41, 0);
        EXPECT_FALSE(wnd_->m_bStop) << msg;
        EXPECT_FALSE(ClosePosted()) << msg;
    }
    for (UINT msg : {(UINT)WM_KEYDOWN, (UINT)WM_SYSKEYDOWN, (UINT)WM_LBUTTONDOWN, (UINT)WM_MBUTTONDOWN,
                     (UINT)WM_RBUTTONDOWN}) {
        // The previous press left both the flag and the close behind, which would let this one
        // pass unearned.
        wnd_->m_bStop = FALSE;
        State().queue.clear();
        Send(msg, 0x10, 0);
        EXPECT_TRUE(wnd_->m_bStop) << msg;
        EXPECT_TRUE(ClosePosted()) << msg;
        // The close is only posted: the window lives until the loop delivers it.
        EXPECT_TRUE(fw::IsWindowHandle(hwnd_)) << msg;
    }
}

// The low four bits of a command are the system's own, and may be set.
TEST_F(FullScreenTest, ScreenSaveAndCloseCommandsAreSwallowed)
{
    // SC_CLOSE | 0xF is 0xF06F; only with the low four bits masked off does it compare equal to
    // 0xF060.
    for (WPARAM command : {(WPARAM)SC_SCREENSAVE, (WPARAM)SC_CLOSE, (WPARAM)SC_SCREENSAVE | 0x2,
                           (WPARAM)SC_CLOSE | 0xF}) {
        EXPECT_EQ(Send(WM_SYSCOMMAND, command, 0), 0) << command;
        EXPECT_FALSE(wnd_->m_bStop) << command;
        EXPECT_FALSE(ClosePosted()) << command;
        EXPECT_TRUE(fw::IsWindowHandle(hwnd_)) << command;
    }
}

// Without the swallowing, the default processing closes the window: the preview shows it.
TEST_F(FullScreenTest, TheCloseCommandClosesAWindowThatDoesNotSwallowIt)
{
    // m_bStop is read after the window is gone, so this needs an object that outlives its window,
    // unlike wnd_.
    auto preview = MakeWindow(152, 112);
    fw::SendMessageTo(preview->m_hWnd, WM_SYSCOMMAND, SC_CLOSE | 0x3, 0);
    EXPECT_TRUE(preview->m_bStop);
    EXPECT_FALSE(fw::IsWindowHandle(preview->m_hWnd));
}

TEST_F(FullScreenTest, DeactivationPostsTheCloseWithoutTheFlag)
{
    Send(WM_ACTIVATE, WA_ACTIVE, 0);
    Send(WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_FALSE(ClosePosted());
    Send(WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(wnd_->m_bStop);
    EXPECT_TRUE(ClosePosted());
    // Drops the first close, so the next check proves that WM_ACTIVATEAPP posts its own.
    State().queue.clear();
    Send(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(wnd_->m_bStop);
    EXPECT_TRUE(ClosePosted());
    // Delivering that close sets the flag and ends the window.
    fw::headless::DispatchAll();
    EXPECT_FALSE(fw::IsWindowHandle(hwnd_));
}

TEST_F(FullScreenTest, RefusesTheInactiveLookAndHidesThePointer)
{
    // FALSE as the answer to a deactivation keeps the title bar from being redrawn as inactive.
    EXPECT_EQ(Send(WM_NCACTIVATE, FALSE, 0), FALSE);
    EXPECT_EQ(Send(WM_NCACTIVATE, TRUE, 0), TRUE);
    // TRUE ends the cursor processing, so no default handling sets the pointer again.
    EXPECT_EQ(Send(WM_SETCURSOR, 0, 0), TRUE);
    EXPECT_EQ(State().cursorHides, 1);
}

}  // namespace
