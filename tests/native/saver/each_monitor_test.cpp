// MultiMonitor 1 with a folder: each monitor its own picture at every drawing pick, distinct
// while the folder has enough, each placed on its monitor as one picture is; every style draws
// and erases them all in one run. Any other value keeps one picture on every monitor.
#include "support/rect_compare.h"
#include "support/saver_fixture.h"

#include "saver/full_screen_wnd.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const int kSide = 4;   // each picture kSide x kSide, of one colour

// The blue of picture i; green and red are fixed, so that black is none of them.
unsigned char BlueOf(int i)
{
    return (unsigned char)(20 + 10 * i);
}

// An uncompressed 24-bit BMP of one colour, which the stand-in's decoder reads.
void WriteBmp(const std::string& path, unsigned char blue)
{
    const uint32_t rowBytes = (kSide * 3 + 3) / 4 * 4, pixels = rowBytes * kSide;
    std::vector<unsigned char> f(54 + pixels, 0);
    auto put = [&f](size_t at, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            f[at + i] = (unsigned char)(v >> (8 * i));
    };
    f[0] = 'B', f[1] = 'M';
    put(2, (uint32_t)f.size(), 4), put(10, 54, 4), put(14, 40, 4), put(18, kSide, 4);
    put(22, kSide, 4), put(26, 1, 2), put(28, 24, 2), put(34, pixels, 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            unsigned char* p = &f[54 + y * rowBytes + x * 3];
            p[0] = blue, p[1] = 90, p[2] = 160;
        }
    std::ofstream(path, std::ios::binary).write((const char*)f.data(), (std::streamsize)f.size());
}

class EachMonitorTest : public SaverFixture {
protected:
    // A folder of n pictures of distinct colours, named for the show with MultiMonitor.
    void UseFolder(int n, int multiMonitor)
    {
        // One folder a test: ctest runs them at once.
        folder_ = testing::TempDir() + "each-monitor-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (int i = 0; i < n; ++i)
            WriteBmp(folder_ + "/p" + std::to_string(i) + ".bmp", BlueOf(i));
        Store("GIFName", folder_);
        Store("MultiMonitor", multiMonitor);
    }
    ~EachMonitorTest() override { fs::remove_all(folder_); }

    // The index of the picture at the centre of the area (client coordinates) in the window's
    // frame of the monitors' union, which starts at the window's origin; -1 for none.
    static int PictureAt(const CSaverWnd& wnd, const unsigned char* frame, const RECT& area)
    {
        const int x = (area.left + area.right) / 2, y = (area.top + area.bottom) / 2;
        const unsigned char* p = frame + ((size_t)(wnd.m_nHeight - 1 - y) * wnd.m_nWidth + x) * 3;
        for (int i = 0; i < 16; ++i)
            if (p[0] == BlueOf(i) && p[1] == 90 && p[2] == 160)
                return i;
        return -1;
    }

    // Presents the whole picture, as a drawing style leaves it.
    static void ShowPicture(CSaverWnd& wnd)
    {
        std::memcpy(wnd.m_pWork, wnd.m_pImage, (size_t)wnd.m_nWidth * wnd.m_nHeight * 3);
        wnd.m_changed.MarkAll();
        wnd.m_pBlackWork = nullptr;   // no longer black
        wnd.ShowWork();
    }

    // The frame as the style of the row starts from: black to draw on, the pictures to erase.
    static void ReadyFor(CSaverWnd& wnd, int row)
    {
        if (kStyles[row].erases)
            std::memcpy(wnd.m_pWork, wnd.m_pImage, (size_t)wnd.m_nWidth * wnd.m_nHeight * 3);
        else
            wnd.ClearWork();
    }

    static std::vector<int> Shown(const CSaverWnd& wnd, const std::vector<RECT>& monitors)
    {
        std::vector<int> shown;
        for (const RECT& m : monitors)
            shown.push_back(PictureAt(wnd, wnd.m_pImage, m));
        return shown;
    }

    std::string folder_;
};

const std::vector<RECT> kTwo = {{0, 0, 64, 48}, {64, 0, 112, 40}};
const std::vector<RECT> kThree = {{0, 0, 64, 48}, {64, 0, 112, 40}, {112, 0, 176, 48}};

// At every pick the monitors show distinct pictures, and the pictures in the order shown, pick
// after pick and monitor after monitor, make round after round of the folder, also where a
// round ends within a pick.
TEST_F(EachMonitorTest, EveryPickShowsDistinctPicturesAndEachOnceARound)
{
    struct Case {
        const std::vector<RECT>& monitors;
        int pictures;
    } cases[] = {{kTwo, 6}, {kThree, 6}, {kTwo, 5}, {kThree, 4}, {kThree, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.monitors.size()) + " monitors, " +
                     std::to_string(c.pictures) + " pictures");
        UseFolder(c.pictures, 1);
        CFullScreenSaverWnd* wnd = StartFullScreen(c.monitors);
        ASSERT_EQ(wnd->m_nWidth, c.monitors.back().right);
        std::vector<int> order;
        for (int pick = 0; pick < 3 * c.pictures; ++pick) {
            wnd->NextPicture();
            const std::vector<int> shown = Shown(*wnd, c.monitors);
            EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), c.monitors.size())
                << "pick " << pick;
            order.insert(order.end(), shown.begin(), shown.end());
        }
        EXPECT_EQ(std::count(order.begin(), order.end(), -1), 0) << "a monitor without one";
        for (size_t round = 0; (round + 1) * c.pictures <= order.size(); ++round) {
            const auto from = order.begin() + (std::ptrdiff_t)(round * c.pictures);
            EXPECT_EQ(std::set<int>(from, from + c.pictures).size(), (size_t)c.pictures)
                << "round " << round;
        }
        wnd->DestroyWindow();
    }
}

// Each run counts what its monitors showed: the next run goes on with the round's others.
TEST_F(EachMonitorTest, TheRoundGoesOnInTheNextRun)
{
    UseFolder(6, 1);
    CFullScreenSaverWnd* first = StartFullScreen(kTwo);
    first->NextPicture();
    const std::vector<int> shown = Shown(*first, kTwo);
    first->DestroyWindow();

    CFullScreenSaverWnd* next = StartFullScreen(kTwo);
    std::multiset<int> all(shown.begin(), shown.end());
    for (int pick = 0; pick < 2; ++pick) {
        next->NextPicture();
        for (int i : Shown(*next, kTwo))
            all.insert(i);
    }
    EXPECT_EQ(all, (std::multiset<int>{0, 1, 2, 3, 4, 5}));
    next->DestroyWindow();
}

// Fewer pictures than monitors: they are shown again rather than leave a monitor black.
TEST_F(EachMonitorTest, AFolderOfOnePictureShowsItOnEveryMonitor)
{
    UseFolder(1, 1);
    CFullScreenSaverWnd* wnd = StartFullScreen(kThree);
    for (int pick = 0; pick < 2; ++pick) {
        wnd->NextPicture();
        EXPECT_EQ(Shown(*wnd, kThree), (std::vector<int>{0, 0, 0}));
    }
    wnd->DestroyWindow();
}

// Any value but 1, a single picture, or a preview's one area: one picture, the same frame
// drawn into every monitor, as it always was.
TEST_F(EachMonitorTest, OtherwiseEveryMonitorShowsTheSamePicture)
{
    for (int multiMonitor : {0, 2, -1}) {
        SCOPED_TRACE(multiMonitor);
        UseFolder(6, multiMonitor);
        CFullScreenSaverWnd* wnd = StartFullScreen(kTwo);
        EXPECT_EQ(wnd->m_nWidth, kSide);
        ShowPicture(*wnd);
        const std::vector<fw::headless::Drawing> dibs = DrawingsOf(fw::headless::Drawing::kDib);
        ASSERT_EQ(dibs.size(), 2u);
        EXPECT_EQ(dibs[0].bits, dibs[1].bits);
        wnd->DestroyWindow();
    }
    UseFolder(2, 1);
    Store("GIFName", folder_ + "/p1.bmp");
    CFullScreenSaverWnd* wnd = StartFullScreen(kTwo);
    EXPECT_EQ(wnd->m_nWidth, kSide);
    wnd->DestroyWindow();

    UseFolder(6, 1);
    std::unique_ptr<CSaverWnd> preview = MakeWindow(64, 48);
    EXPECT_EQ(preview->m_nWidth, kSide);
}

// The laid frame is presented once, as it is, over the monitors' union.
TEST_F(EachMonitorTest, TheFrameIsDrawnAtItsSizeOverTheMonitors)
{
    UseFolder(6, 1);
    CFullScreenSaverWnd* wnd = StartFullScreen(kTwo);
    ShowPicture(*wnd);
    const std::vector<fw::headless::Drawing> dibs = DrawingsOf(fw::headless::Drawing::kDib);
    ASSERT_EQ(dibs.size(), 1u);
    EXPECT_EQ(dibs[0].rect, (RECT{0, 0, 112, 48}));
    EXPECT_EQ(dibs[0].srcWidth, 112);
    wnd->DestroyWindow();
}

// Each picture is placed on its own monitor by the FitMode, exactly, and cut to it; the rest of
// the frame is black.
TEST_F(EachMonitorTest, EachPictureIsPlacedOnItsMonitorByTheFitMode)
{
    struct Case {
        int fitMode;
        std::vector<BufferRect> parts;   // rows from the bottom of the 112 x 48 frame
    } cases[] = {
        {0, {{30, 22, 34, 26}, {86, 26, 90, 30}}},
        {1, {{8, 0, 56, 48}, {68, 8, 108, 48}}},
        {2, {{0, 0, 64, 48}, {64, 8, 112, 48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fitMode);
        UseFolder(6, 1);
        Store("FitMode", c.fitMode);
        CFullScreenSaverWnd* wnd = StartFullScreen(kTwo);
        const std::vector<BufferRect> parts = wnd->PictureParts();
        ASSERT_EQ(parts.size(), c.parts.size());
        const std::vector<int> shown = Shown(*wnd, kTwo);
        for (int y = 0; y < wnd->m_nHeight; ++y)
            for (int x = 0; x < wnd->m_nWidth; ++x) {
                int expected = -1;
                for (size_t i = 0; i < parts.size(); ++i)
                    if (x >= c.parts[i].x0 && x < c.parts[i].x1 && y >= c.parts[i].y0 &&
                        y < c.parts[i].y1)
                        expected = shown[i];
                const RECT pixel = {x, wnd->m_nHeight - 1 - y, x + 1, wnd->m_nHeight - y};
                ASSERT_EQ(PictureAt(*wnd, wnd->m_pImage, pixel), expected) << x << ", " << y;
            }
        wnd->DestroyWindow();
    }
}

// A drawing style ends with every monitor's picture drawn whole; an eraser with all black.
TEST_F(EachMonitorTest, EveryStyleRunsToItsEndOnEveryMonitor)
{
    UseFolder(6, 1);
    CFullScreenSaverWnd* wnd = StartFullScreen(kThree);
    wnd->m_nDelay = 0;
    const size_t bytes = (size_t)wnd->m_nWidth * wnd->m_nHeight * 3;
    for (int row = 0; row < kStyleCount; ++row) {
        SCOPED_TRACE(kStyles[row].value);
        ReadyFor(*wnd, row);
        kStyleRuns[row].run(*wnd);
        for (const RECT& m : kThree) {
            const int expected = kStyles[row].erases ? -1 : PictureAt(*wnd, wnd->m_pImage, m);
            EXPECT_EQ(PictureAt(*wnd, wnd->m_pWork, m), expected);
        }
        // Tessell ends at its finest mosaic, not at the picture itself.
        if (kStyles[row].erases) {
            EXPECT_EQ(std::count(wnd->m_pWork, wnd->m_pWork + bytes, 0), (long)bytes);
        } else if (kStyleRuns[row].message != WM_SHOW_TESSELL) {
            EXPECT_TRUE(std::equal(wnd->m_pWork, wnd->m_pWork + bytes, wnd->m_pImage));
        }
    }
    wnd->DestroyWindow();
}

// Wipe sweeps every monitor's picture at once, each from its own edge: the run takes as many
// columns as the widest picture has, not as the frame has.
TEST_F(EachMonitorTest, WipeSweepsEveryMonitorAtOnce)
{
    UseFolder(6, 1);
    Store("FitMode", 2);   // the pictures 64 and 48 wide, in a frame of 112
    CFullScreenSaverWnd* wnd = StartFullScreen(kTwo);
    wnd->m_nDelay = 0;
    wnd->ClearWork();
    const unsigned before = wnd->m_nPumpCalls;
    wnd->ShowWipe(FALSE);
    EXPECT_EQ(wnd->m_nPumpCalls - before, 3u * 64);
    const size_t bytes = (size_t)wnd->m_nWidth * wnd->m_nHeight * 3;
    EXPECT_TRUE(std::equal(wnd->m_pWork, wnd->m_pWork + bytes, wnd->m_pImage));
    wnd->DestroyWindow();
}

// Each style draws and erases each monitor's picture as it would one picture alone, so it
// writes nothing of the frame that lies on no monitor.
TEST_F(EachMonitorTest, NoStyleWritesOffTheMonitors)
{
    UseFolder(6, 1);
    Store("FitMode", 2);
    CFullScreenSaverWnd* wnd = StartFullScreen(kTwo);
    wnd->m_nDelay = 0;
    ASSERT_EQ(wnd->m_nWidth, 112);
    ASSERT_EQ(wnd->m_nHeight, 48);
    // Below the second monitor: x 64 to 111 of the lowest 8 rows, which come first (bottom-up).
    const auto offMonitors = [wnd](int y) { return wnd->m_pWork + ((size_t)y * 112 + 64) * 3; };
    const size_t offBytes = 48 * 3;
    for (int row = 0; row < kStyleCount; ++row) {
        SCOPED_TRACE(kStyles[row].value);
        ReadyFor(*wnd, row);
        for (int y = 0; y < 8; ++y)
            std::memset(offMonitors(y), 0x5A, offBytes);
        kStyleRuns[row].run(*wnd);
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(std::count(offMonitors(y), offMonitors(y) + offBytes, 0x5A), (long)offBytes)
                << "row " << y;
    }
    wnd->DestroyWindow();
}

}  // namespace
