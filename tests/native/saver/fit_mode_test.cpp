// The FitMode setting on the full-screen window: each monitor places the picture fitted whole or
// covering it, the buffers enlarged once to the largest size a monitor shows, and the other
// monitors given that frame shrunk.
#include "support/rect_compare.h"
#include "support/saver_fixture.h"

#include "image/enlarge.h"
#include "platform/headless/memory_hooks.h"
#include "saver/full_screen_wnd.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

struct FitCase {
    const char* name;
    int mode;
    std::vector<RECT> monitors;   // screen coordinates, the primary first
    int width, height;            // the picture's
    int bufferWidth, bufferHeight;
    std::vector<RECT> places;     // the picture's rectangle on each monitor, client coordinates
};

class FitModeTest : public SaverFixture {
protected:
    ~FitModeTest() override
    {
        fw::headless::SetAvailableMemory(fw::headless::kDefaultAvailableMemory);
    }

    CFullScreenSaverWnd* Start(int mode, const std::vector<RECT>& monitors)
    {
        Store("FitMode", mode);
        return StartFullScreen(monitors);
    }
};

TEST_F(FitModeTest, EachMonitorPlacesThePictureFittedOrFilling)
{
    const RECT fourK = {0, 0, 3840, 2160}, hd = {0, 0, 1920, 1080};
    const FitCase cases[] = {
        {"own size: as before", 0, {hd}, 640, 480, 640, 480, {{640, 300, 1280, 780}}},
        {"fit, a small portrait picture", 1, {fourK}, 1080, 1920, 1215, 2160,
         {{1312, 0, 2527, 2160}}},
        {"fill, a small portrait picture: cut at top and bottom", 2, {fourK}, 1080, 1920, 3840,
         6827, {{0, -2333, 3840, 4494}}},
        {"fit, a small landscape picture", 1, {hd}, 640, 360, 1920, 1080, {{0, 0, 1920, 1080}}},
        {"fit, a large picture: shrunk at the presentation", 1, {hd}, 4000, 1000, 4000, 1000,
         {{0, 300, 1920, 780}}},
        {"fill, a wide picture: enlarged to the height and cut at the sides", 2, {hd}, 4000, 1000,
         4320, 1080, {{-1200, 0, 3120, 1080}}},
        {"fill, a large picture: shrunk at the presentation", 2, {hd}, 4000, 3000, 4000, 3000,
         {{0, -180, 1920, 1260}}},
        {"fit on a portrait monitor", 1, {{0, 0, 1080, 1920}}, 400, 300, 1080, 810,
         {{0, 555, 1080, 1365}}},
        // The larger monitor sets the buffer's size; the smaller one shrinks that frame.
        {"fit, two monitors of different sizes", 1, {hd, {1920, 0, 3200, 1024}}, 400, 300,
         1440, 1080, {{240, 0, 1680, 1080}, {1920, 32, 3200, 992}}},
        {"fill, two monitors of different sizes", 2, {hd, {1920, 0, 3200, 1024}}, 400, 300,
         1920, 1440, {{0, -180, 1920, 1260}, {1878, 0, 3243, 1024}}},
        {"fill, a portrait monitor beside: it sets the size", 2, {hd, {1920, 0, 3000, 1920}},
         400, 300, 2560, 1920, {{0, -180, 1920, 1260}, {1180, 0, 3740, 1920}}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFullScreenSaverWnd* wnd = Start(c.mode, c.monitors);
        SetPicture(*wnd, c.width, c.height, Colourful);
        uint32_t colour = 0;
        wnd->RevealPixel(0, 0, colour);   // a frame no longer black is drawn, not filled

        wnd->ShowWork();

        EXPECT_EQ(wnd->m_nWidth, c.bufferWidth);
        EXPECT_EQ(wnd->m_nHeight, c.bufferHeight);
        const std::vector<Drawing> dibs = DrawingsOf(Drawing::kDib);
        EXPECT_EQ(dibs.size(), c.places.size());
        for (size_t i = 0; i < std::min(dibs.size(), c.places.size()); ++i) {
            EXPECT_EQ(dibs[i].rect, c.places[i]) << "monitor " << i;
            EXPECT_EQ(dibs[i].srcWidth, c.bufferWidth);
        }
        wnd->DestroyWindow();
    }
}

// Drawn pixel by pixel, the effects reveal the smooth enlargement, made before the first step.
TEST_F(FitModeTest, TheEnlargedPictureIsTheSmoothEnlargementOfTheSource)
{
    CFullScreenSaverWnd* wnd = Start(1, {{0, 0, 800, 600}});
    SetPicture(*wnd, 40, 30, Colourful);
    std::vector<unsigned char> source(40 * 30 * 3);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                source[(y * 40 + x) * 3 + c] = (unsigned char)(Colourful(x, y) >> (8 * c));
    const std::unique_ptr<unsigned char[]> want = EnlargePicture(source.data(), 40, 30, 800, 600);
    ASSERT_EQ(wnd->m_nWidth, 800);
    ASSERT_EQ(wnd->m_nHeight, 600);
    EXPECT_EQ(std::memcmp(wnd->m_pImage, want.get(), 800 * 600 * 3), 0);
    for (int i = 0; i < 800 * 600 * 3; ++i)
        ASSERT_EQ(wnd->m_pWork[i], 0) << "the work buffer starts black";
    wnd->DestroyWindow();
}

// Enlarged buffers that would not fit in memory are not made: the picture keeps its size and is
// still placed fitted, the presentation stretching it.
TEST_F(FitModeTest, AnEnlargementBeyondTheMemoryBoundKeepsThePicturesSize)
{
    // Room for the 100 x 100 picture's buffers, not for those of 1000 x 1000.
    fw::headless::SetAvailableMemory(4u << 20);
    CFullScreenSaverWnd* wnd = Start(1, {{0, 0, 1500, 1000}});
    SetPicture(*wnd, 100, 100, Colourful);
    uint32_t colour = 0;
    wnd->RevealPixel(0, 0, colour);

    wnd->ShowWork();

    EXPECT_EQ(wnd->m_nWidth, 100);
    const std::vector<Drawing> dibs = DrawingsOf(Drawing::kDib);
    EXPECT_EQ(dibs.size(), 1u);
    if (!dibs.empty()) {
        EXPECT_EQ(dibs[0].rect, (RECT{250, 0, 1250, 1000}));
    }
    wnd->DestroyWindow();
}

// A value of the wrong kind, or one no mode has, reads as the default: the picture's own size.
TEST_F(FitModeTest, AStoredValueNoModeHasShowsThePictureAtItsOwnSize)
{
    for (int stored : {3, -1}) {
        CFullScreenSaverWnd* wnd = Start(stored, {{0, 0, 800, 600}});
        SetPicture(*wnd, 40, 30, Colourful);
        wnd->ShowWork();
        EXPECT_EQ(wnd->m_nWidth, 40) << stored;
        wnd->DestroyWindow();
    }
    Store("FitMode", std::string("1"));
    State().monitors = {{0, 0, 800, 600}};
    auto* wnd = new CFullScreenSaverWnd;
    EXPECT_EQ(wnd->m_nFitMode, 0);
    delete wnd;
}

}  // namespace
