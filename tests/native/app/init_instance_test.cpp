/*
 * Starts the program with a given command line in the headless platform and looks at what
 * InitInstance left behind: the windows, the main window pointer and the message queue. No message
 * loop runs here, so a posted message stays in the queue where a test can count it. Tests that get
 * a window destroy it themselves, which also frees its object.
 */
#include "support/saver_fixture.h"

#include "saver/full_screen_wnd.h"

#include <cstdint>

namespace {

using fw::headless::State;

class InitInstanceTest : public SaverFixture {
protected:
    // Puts the program's name in front, as on a real command line, and gives InitInstance's
    // answer: true when a window was made and the loop should run, false when the run is over.
    BOOL Start(std::vector<std::string> args)
    {
        args.insert(args.begin(), "vorlix.scr");
        app_->m_args = args;
        return app_->InitInstance();
    }
    // The windows the program made (plain test windows have no object).
    std::vector<fw::headless::WindowRecord> ProgramWindows()
    {
        // Copies of the records, so a test can still read them after the window is destroyed.
        std::vector<fw::headless::WindowRecord> found;
        for (auto& [hwnd, rec] : State().windows)
            if (rec.pWnd && rec.alive)
                found.push_back(rec);
        return found;
    }
    // The handle as decimal text, the form in which /p takes its parent.
    static std::string Handle(HWND hwnd) { return std::to_string((uintptr_t)hwnd); }
};

TEST_F(InitInstanceTest, FullScreenRunCoversEveryMonitorTopMost)
{
    // A second monitor left of the primary one puts the virtual screen's origin at -640.
    State().monitors = {{0, 0, 800, 600}, {-640, 100, 0, 580}};
    ASSERT_TRUE(Start({"/s"}));
    auto windows = ProgramWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].pWnd, app_->m_pMainWnd);
    EXPECT_EQ(windows[0].exStyle, (DWORD)WS_EX_TOPMOST);
    EXPECT_EQ(windows[0].style, (DWORD)(WS_POPUP | WS_VISIBLE));
    // The union of both monitors: left is the smaller of 0 and -640, bottom the larger of 600 and
    // 580.
    EXPECT_EQ(windows[0].rect.left, -640);
    EXPECT_EQ(windows[0].rect.top, 0);
    EXPECT_EQ(windows[0].rect.right, 800);
    EXPECT_EQ(windows[0].rect.bottom, 600);
    EXPECT_EQ(windows[0].parent, nullptr);
    // The show starts from the loop, not inside the creation; the read's end only wakes it.
    ASSERT_EQ(State().queue.size(), 2u);
    EXPECT_EQ(State().queue[0].hwnd, nullptr);
    EXPECT_EQ(State().queue[1].msg, (UINT)WM_SHOW_START);
    app_->m_pMainWnd->DestroyWindow();
}

TEST_F(InitInstanceTest, PreviewFillsTheParentsClientArea)
{
    HWND parent = fw::headless::CreatePlainWindow({10, 20, 162, 132});
    ASSERT_TRUE(Start({"/p", Handle(parent)}));
    auto windows = ProgramWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].parent, parent);
    EXPECT_EQ(windows[0].style, (DWORD)(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(windows[0].rect.left, 0);
    EXPECT_EQ(windows[0].rect.top, 0);
    // The parent is 162 - 10 = 152 wide and 132 - 20 = 112 high, and a child's position counts
    // from the parent's client origin, hence 0, 0.
    EXPECT_EQ(windows[0].rect.right, 152);
    EXPECT_EQ(windows[0].rect.bottom, 112);
    app_->m_pMainWnd->DestroyWindow();
}

TEST_F(InitInstanceTest, RunsThatCannotDrawEndAtOnceWithoutAWindow)
{
    // A handle that was once valid: its record stays but is no longer alive, so it must be refused
    // like a number that never named a window.
    HWND gone = fw::headless::CreatePlainWindow({0, 0, 10, 10});
    State().windows[gone].alive = false;
    const std::vector<std::vector<std::string>> runs = {
        {"/x"}, {"--s"}, {"/p1234"}, {"/c:abc"}, {"/p"}, {"/p", "0"}, {"/p", "abc"},
        {"/p", "99999"}, {"/p", Handle(gone)},
    };
    for (const auto& run : runs) {
        EXPECT_FALSE(Start(run)) << run[0];
        EXPECT_TRUE(ProgramWindows().empty()) << run[0];
        EXPECT_EQ(app_->m_pMainWnd, nullptr) << run[0];
        EXPECT_TRUE(State().queue.empty()) << run[0];
    }
}

TEST_F(InitInstanceTest, FailedWindowCreationEndsTheRunAndFreesTheObject)
{
    HWND parent = fw::headless::CreatePlainWindow({0, 0, 100, 100});
    for (const std::vector<std::string>& run :
         {std::vector<std::string>{"/s"}, std::vector<std::string>{"/p", Handle(parent)}}) {
        // Set again for each run, because it fails just the next creation.
        State().failNextCreate = true;
        EXPECT_FALSE(Start(run)) << run[0];
        EXPECT_EQ(app_->m_pMainWnd, nullptr);
        EXPECT_TRUE(ProgramWindows().empty());
    }
    // A leak of the window objects would fail this test under the leak checker.
}

TEST_F(InitInstanceTest, DestroyingTheMainWindowPostsTheQuitAndFreesIt)
{
    ASSERT_TRUE(Start({"/s"}));
    app_->m_pMainWnd->DestroyWindow();
    EXPECT_EQ(app_->m_pMainWnd, nullptr);
    // Exactly one quit with code 0; a second one would make the lists differ.
    EXPECT_EQ(State().quitsPosted, std::vector<int>{0});
    EXPECT_TRUE(ProgramWindows().empty());
}

TEST_F(InitInstanceTest, SettingsLiveUnderTheProgramsOwnKey)
{
    Store("Delay", 111);   // under the key of vorlix.scr
    State().moduleName = "renamed";
    // With the module renamed, the delay must come from the key of the new name: 222, not the 111
    // stored above.
    CSaverApp app;
    app.SetRegistryKey(kRegistryKey);
    app.WriteProfileInt("renamed", "Delay", 222);
    app.m_args = {"renamed.scr", "/s"};
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.m_strProfileName, "renamed");
    EXPECT_EQ(static_cast<CSaverWnd*>(app.m_pMainWnd)->m_nDelay, 222);
    app.m_pMainWnd->DestroyWindow();
}

}  // namespace
