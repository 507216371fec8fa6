// The whole show, the real scheduler running one style after another on a full-screen window:
// after every presentation and every paint, the screen as the recorded drawings leave it is
// exactly what a whole presentation of the work buffer would show on every monitor.
#include "support/saver_fixture.h"
#include "support/screen.h"

#include "platform/system.h"
#include "saver/full_screen_wnd.h"
#include "saver/scheduler.h"

#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

uint32_t g_seed;
int Lcg()
{
    g_seed = g_seed * 1103515245u + 12345u;
    return (int)((g_seed >> 16) & 0x7FFF);
}

// Each pick is watched before its work: a pick that made steps was a style that ran.
const int kStylesToRun = 8;
int g_picks = 0;
int g_stylesRun = 0;
unsigned g_stepsAtPick = 0;
void StopAfterStyles(CSaverWnd& wnd, int, int)
{
    if (g_picks++ > 0 && wnd.m_nPumpCalls != g_stepsAtPick)
        ++g_stylesRun;
    g_stepsAtPick = wnd.m_nPumpCalls;
    if (g_stylesRun == kStylesToRun)
        wnd.m_bStop = TRUE;
}

struct StyleSet {
    const char* name;
    unsigned flags;   // bit i enables pick i
};
const StyleSet kStyleSets[] = {
    {"every style", 0x1FF},
    {"Squares, 3 Color Squares, Wipe, Triangles", 0x0F0},
    {"the squares styles, erasing Wipe and Squares", 0x033},
    {"Tessell, 3-Color Triangles, erasing Triangles", 0x10C},
};

struct Layout {
    const char* name;
    std::vector<RECT> monitors;   // screen coordinates, primary first
};
const Layout kLayouts[] = {
    {"one monitor", {{0, 0, 64, 48}}},
    {"a lower one beside", {{0, 0, 64, 48}, {64, 0, 112, 36}}},
    {"a taller one below", {{0, 0, 64, 48}, {0, 48, 80, 108}}},
};

struct PictureSize {
    int width, height;
};
// Smaller than the primary monitor (rows padded), as large as it, larger (shrunk), and wider
// than a monitor (cut off at its sides).
const PictureSize kPictures[] = {{39, 29}, {64, 48}, {96, 72}, {120, 30}};

const int kGranularities[] = {0, 1, 7, 50};

int DifferentPixels(const Screen& a, const Screen& b)
{
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

class ShowScreenTest : public SaverFixture {
protected:
    ShowScreenTest() { SetRandSource(Lcg); }
    ~ShowScreenTest() override { SetPickWatcher(nullptr); }
};

TEST_F(ShowScreenTest, EveryPresentationAndPaintShowsTheWholeFrame)
{
    int run = 0;
    for (int granularity : kGranularities)
        for (const Layout& layout : kLayouts)
            for (const PictureSize& size : kPictures) {
                const StyleSet& styles = kStyleSets[run % 4];
                g_seed = 7919u * (unsigned)++run;
                SCOPED_TRACE(testing::Message()
                             << styles.name << ", granularity " << granularity << ", "
                             << layout.name << ", " << size.width << "x" << size.height
                             << ", seed " << g_seed);
                State().monitors = layout.monitors;
                auto* wnd = new CFullScreenSaverWnd;
                ASSERT_TRUE(wnd->CreateFullScreen());
                State().queue.clear();
                State().quitPending = false;
                SetPicture(*wnd, size.width, size.height, run % 2 ? Colourful : Blocks);
                SetStyles(*wnd, styles.flags);
                wnd->m_nGranularity = granularity;
                wnd->m_nDelay = 0;

                const RECT client = wnd->GetClientRect();
                const std::vector<RECT> areas = wnd->PresentAreas();
                Screen screen(client.right, client.bottom);
                size_t applied = 0;
                int checks = 0;
                bool failed = false;
                State().drawings.clear();
                State().onWindowDCReleased = [&] {
                    for (; applied < State().drawings.size(); ++applied)
                        screen.Apply(State().drawings[applied]);
                    const Screen whole = WholePresentation(*wnd, client.right, client.bottom, areas);
                    const int wrong = DifferentPixels(screen, whole);
                    if (wrong > 0) {
                        ADD_FAILURE() << wrong << " pixels differ after presentation " << checks
                                      << ", in pick " << g_picks;
                        failed = true;
                        wnd->m_bStop = TRUE;
                    }
                    // Now and then the window is uncovered in the middle of a style.
                    if (++checks % 5 == 0)
                        State().queue.push_back({wnd->m_hWnd, WM_PAINT, 0, 0});
                };
                g_picks = g_stylesRun = 0;
                SetPickWatcher(StopAfterStyles);
                fw::SendMessageTo(wnd->m_hWnd, WM_SHOW_START, 0, 0);
                State().onWindowDCReleased = nullptr;
                wnd->DestroyWindow();
                if (failed)
                    return;
                EXPECT_EQ(g_stylesRun, kStylesToRun);
                EXPECT_GE(checks, kStylesToRun);
            }
}

}  // namespace
