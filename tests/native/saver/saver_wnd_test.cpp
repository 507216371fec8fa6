/*
 * Follows a saver window from creation to its end without running the show, checking the queue,
 * window classes and drawings that the headless backend records.
 */
#include "support/saver_fixture.h"

#include "platform/system.h"

namespace {

using fw::headless::Drawing;
using fw::headless::State;

using SaverWndTest = SaverFixture;

TEST_F(SaverWndTest, CreationPostsTheShowStartAndNothingRunsInside)
{
    // Built by hand because MakeWindow waits for the read and then empties the queue examined
    // here.
    CSaverWnd wnd(FALSE);
    RECT rect = {0, 0, 64, 48};
    ASSERT_TRUE(wnd.Create(0, WS_POPUP | WS_VISIBLE, rect, nullptr, 0, nullptr));
    // The read's end wakes the thread (a message for no window); the window has the show's start.
    ASSERT_EQ(State().queue.size(), 2u);
    EXPECT_EQ(State().queue[0].hwnd, nullptr);
    EXPECT_EQ(State().queue[1].hwnd, wnd.m_hWnd);
    EXPECT_EQ(State().queue[1].msg, (UINT)WM_SHOW_START);
    EXPECT_TRUE(State().drawings.empty());
    wnd.DestroyWindow();
}

TEST_F(SaverWndTest, SecondWindowReusesTheClass)
{
    auto first = MakeWindow();
    // Counted after the first creation, so registering again for the second window would raise the
    // number.
    size_t classes = State().classes.size();
    auto second = MakeWindow();
    EXPECT_EQ(State().classes.size(), classes);
    EXPECT_EQ(State().windows[first->m_hWnd].className, State().windows[second->m_hWnd].className);
    first->DestroyWindow();
    second->DestroyWindow();
}

TEST_F(SaverWndTest, PaintWithoutAnImageOnlyBlackens)
{
    auto wnd = MakeWindow(320, 200);
    ASSERT_EQ(wnd->m_pWork, nullptr);
    fw::SendMessageTo(wnd->m_hWnd, WM_PAINT, 0, 0);
    ASSERT_EQ(Drawn().size(), 1u);
    // Copied, since Drawn returns a temporary vector and a reference into it would dangle.
    const Drawing fill = Drawn()[0];
    EXPECT_EQ(fill.kind, Drawing::kFillBlack);
    EXPECT_EQ(fill.rect.right, 320);
    EXPECT_EQ(fill.rect.bottom, 200);
    wnd->DestroyWindow();
}

TEST_F(SaverWndTest, CloseAndDestroySetTheStopFlag)
{
    for (UINT msg : {(UINT)WM_CLOSE, (UINT)WM_DESTROY}) {
        auto wnd = MakeWindow();
        // Kept aside because m_hWnd is null once the window is gone.
        HWND hwnd = wnd->m_hWnd;
        if (msg == WM_CLOSE)
            fw::SendMessageTo(hwnd, WM_CLOSE, 0, 0);
        else
            wnd->DestroyWindow();
        // The object can still be read here: the test owns it, and the window does not delete
        // itself.
        EXPECT_TRUE(wnd->m_bStop) << msg;
        EXPECT_FALSE(fw::IsWindowHandle(hwnd)) << msg;
        EXPECT_EQ(wnd->m_hWnd, nullptr) << msg;
    }
}

}  // namespace
