// The areas of the drawing windows: the full-screen window covers the virtual screen and each
// monitor shows the whole picture by the rules of one area, clipped to that monitor; without a
// picture each area shows the load's message, and the preview's one area is its client area.
#include "support/rect_compare.h"
#include "support/saver_fixture.h"

#include "platform/system.h"
#include "saver/full_screen_wnd.h"

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

// The second line of every message drawn in place of a picture.
const std::string kWhatToDo = "Choose a picture in the screen saver's settings.";

struct Area {
    RECT clip;   // the monitor in client coordinates
    RECT dest;   // where the picture goes in it
};

struct MonitorCase {
    const char* name;
    std::vector<RECT> monitors;   // screen coordinates
    int imageWidth, imageHeight;
    RECT window;                  // screen coordinates
    std::vector<Area> areas;
};

class MonitorsTest : public SaverFixture {
protected:
    static RECT WindowRect(const CFullScreenSaverWnd& wnd)
    {
        return State().windows[wnd.m_hWnd].rect;
    }
};

TEST_F(MonitorsTest, EveryMonitorShowsThePictureByTheRulesOfOneArea)
{
    const MonitorCase cases[] = {
        {"one monitor, as without monitors", {{0, 0, 800, 600}}, 640, 480,
         {0, 0, 800, 600}, {{{0, 0, 800, 600}, {80, 60, 720, 540}}}},
        {"two side by side", {{0, 0, 1280, 1024}, {1280, 0, 2304, 768}}, 640, 480,
         {0, 0, 2304, 1024},
         {{{0, 0, 1280, 1024}, {320, 272, 960, 752}}, {{1280, 0, 2304, 768}, {1472, 144, 2112, 624}}}},
        {"left of the primary: negative origin", {{0, 0, 1024, 768}, {-800, 0, 0, 600}}, 400, 300,
         {-800, 0, 1024, 768},
         {{{800, 0, 1824, 768}, {1112, 234, 1512, 534}}, {{0, 0, 800, 600}, {200, 150, 600, 450}}}},
        {"different heights: shrunk on the lower one only", {{0, 0, 1024, 768}, {1024, 0, 1824, 480}},
         640, 600, {0, 0, 1824, 768},
         {{{0, 0, 1024, 768}, {192, 84, 832, 684}}, {{1024, 0, 1824, 480}, {1168, 0, 1680, 480}}}},
        {"a taller one beside: the window is as tall as it", {{0, 0, 1024, 768}, {1024, 0, 2304, 1024}},
         640, 480, {0, 0, 2304, 1024},
         {{{0, 0, 1024, 768}, {192, 144, 832, 624}}, {{1024, 0, 2304, 1024}, {1344, 272, 1984, 752}}}},
        {"stacked, a wider one below", {{0, 0, 1024, 768}, {0, 768, 1280, 1792}}, 640, 480,
         {0, 0, 1280, 1792},
         {{{0, 0, 1024, 768}, {192, 144, 832, 624}}, {{0, 768, 1280, 1792}, {320, 1040, 960, 1520}}}},
        {"stacked, one above the primary", {{0, 0, 1024, 768}, {0, -600, 800, 0}}, 640, 480,
         {0, -600, 1024, 768},
         {{{0, 600, 1024, 1368}, {192, 744, 832, 1224}}, {{0, 0, 800, 600}, {80, 60, 720, 540}}}},
        {"wider than a monitor: cut at its sides", {{0, 0, 300, 200}, {300, 0, 600, 200}}, 400, 100,
         {0, 0, 600, 200},
         {{{0, 0, 300, 200}, {-50, 50, 350, 150}}, {{300, 0, 600, 200}, {250, 50, 650, 150}}}},
    };
    for (const MonitorCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFullScreenSaverWnd* wnd = StartFullScreen(c.monitors);
        EXPECT_EQ(WindowRect(*wnd), c.window);
        SetPicture(*wnd, c.imageWidth, c.imageHeight, Colourful);

        wnd->ShowWork();

        const std::vector<Drawing> dibs = DrawingsOf(Drawing::kDib);
        ASSERT_EQ(dibs.size(), c.areas.size());
        for (size_t i = 0; i < dibs.size(); ++i) {
            // What is drawn: the picture's place, cut to the monitor.
            EXPECT_EQ(fw::Intersection(dibs[i].rect, dibs[i].clip),
                      fw::Intersection(c.areas[i].dest, c.areas[i].clip)) << "monitor " << i;
            EXPECT_EQ(dibs[i].rect, c.areas[i].dest) << "monitor " << i;
            EXPECT_EQ(dibs[i].srcWidth, c.imageWidth);
            EXPECT_EQ(dibs[i].bits, dibs[0].bits);   // the same frame everywhere
        }
        wnd->DestroyWindow();
    }
}

// The stand-in's sample is not there: each monitor says so instead of a box.
TEST_F(MonitorsTest, WithoutAPictureEachMonitorShowsTheReadersMessageAndNoBoxOpens)
{
    CFullScreenSaverWnd* wnd = StartFullScreen({{0, 0, 1024, 768}, {-800, 0, 0, 600}});
    EXPECT_EQ(wnd->m_pWork, nullptr);
    EXPECT_TRUE(fw::headless::MessageBoxes().empty());

    fw::SendMessageTo(wnd->m_hWnd, WM_PAINT, 0, 0);

    const std::vector<Drawing> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, Drawing::kFillBlack);
    EXPECT_EQ(drawn[0].rect, (RECT{0, 0, 1824, 768}));
    const std::vector<Drawing> texts = DrawingsOf(Drawing::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rect, (RECT{800, 0, 1824, 768}));
    EXPECT_EQ(texts[1].rect, (RECT{0, 0, 800, 600}));
    for (const Drawing& t : texts)
        EXPECT_EQ(t.text, "Cant open GIF :\n<sample picture>\n" + kWhatToDo);
    EXPECT_TRUE(fw::headless::MessageBoxes().empty());
    wnd->DestroyWindow();
}

// The hint names a folder too where one was named.
TEST_F(MonitorsTest, ThePreviewShowsTheMessageInItsClientArea)
{
    const std::string empty = testing::TempDir() + "monitors-empty-folder";
    std::filesystem::create_directories(empty);
    struct Case {
        std::string gifName, text;
    } cases[] = {
        {"", "No Name Given\n" + kWhatToDo},
        {empty, "No pictures in " + empty + ".\nChoose a picture or a folder in the screen saver's settings."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifName);
        Store("GIFName", c.gifName);
        HWND parent = fw::headless::CreatePlainWindow({10, 20, 162, 132});
        auto* wnd = new CSaverWnd(TRUE);
        ASSERT_TRUE(wnd->Create(0, WS_CHILD | WS_VISIBLE, fw::ClientRectOf(parent), parent, 0, nullptr));
        wnd->WaitForPicture();
        State().drawings.clear();

        wnd->ShowWork();

        const std::vector<Drawing> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].kind, Drawing::kText);
        EXPECT_EQ(drawn[0].rect, (RECT{0, 0, 152, 112}));
        EXPECT_EQ(drawn[0].text, c.text);
        EXPECT_TRUE(fw::headless::MessageBoxes().empty());
        fw::headless::DestroyHandle(parent);
    }
    std::filesystem::remove_all(empty);
}

}  // namespace
