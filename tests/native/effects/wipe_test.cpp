#include "support/saver_fixture.h"

#include <vector>

namespace {

using fw::headless::Drawing;
using fw::headless::State;

std::vector<unsigned char> Bytes(const unsigned char* p, const CSaverWnd& wnd)
{
    return std::vector<unsigned char>(p, p + (size_t)wnd.m_nWidth * wnd.m_nHeight * 3);
}

class WipeTest : public SaverFixture {
protected:
    // A window with the picture and no pauses; snapshots of the work buffer at every pause.
    std::unique_ptr<CSaverWnd> Window(int width, int height, int granularity)
    {
        auto wnd = MakeWindow(64, 64);
        SetPicture(*wnd, width, height, Colourful);
        wnd->m_nGranularity = granularity;
        wnd->m_nDelay = 1;
        CSaverWnd* w = wnd.get();
        State().onWait = [this, w](DWORD ms) {
            snapshots_.push_back(Bytes(w->m_pWork, *w));
            State().ticks += ms;
        };
        return wnd;
    }

    std::vector<std::vector<unsigned char>> snapshots_;
};

TEST_F(WipeTest, WipeEndsWithTheExactPictureAndEraseWipeWithBlack)
{
    struct Size { int w, h; } sizes[] = {{1, 1}, {1, 4}, {5, 1}, {7, 3}};
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        auto wnd = Window(w, h, 50);
        std::vector<unsigned char> source = Bytes(wnd->m_pImage, *wnd);
        wnd->ShowWipe(FALSE);
        EXPECT_EQ(Bytes(wnd->m_pWork, *wnd), Bytes(wnd->m_pImage, *wnd));
        EXPECT_EQ(wnd->m_nWipeColumn, w);

        wnd->ShowWipe(TRUE);
        EXPECT_EQ(Bytes(wnd->m_pWork, *wnd), std::vector<unsigned char>((size_t)w * h * 3, 0));
        EXPECT_EQ(Bytes(wnd->m_pImage, *wnd), source);
    }
}

// Blue sweeps in from the left, then red from the right, then green from the left, one column
// a step; with granularity 0 every column is presented and paused after.
TEST_F(WipeTest, SweepsBlueFromLeftRedFromRightGreenFromLeft)
{
    const int W = 4, H = 3;
    auto wnd = Window(W, H, 0);
    wnd->ShowWipe(FALSE);
    ASSERT_EQ(snapshots_.size(), (size_t)3 * W);
    EXPECT_EQ(Presentations(), (size_t)3 * W + 1);
    for (int i = 0; i < 3 * W; ++i) {
        int sweep = i / W, k = i % W;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                SCOPED_TRACE(testing::Message() << "pause " << i << " pixel " << x << "," << y);
                const unsigned char* src = wnd->m_pImage + (y * W + x) * 3;
                const unsigned char* got = snapshots_[i].data() + (y * W + x) * 3;
                bool blue = sweep > 0 || x <= k;
                bool red = sweep > 1 || (sweep == 1 && x >= W - 1 - k);
                bool green = sweep == 2 && x <= k;
                EXPECT_EQ(got[0], blue ? src[0] : 0);
                EXPECT_EQ(got[1], green ? src[1] : 0);
                EXPECT_EQ(got[2], red ? src[2] : 0);
            }
    }
}

// Messages waiting during the sweeps come through one a column. A paint among them finds the
// frame as the sweeps define it at that column: every column before it written, none after.
TEST_F(WipeTest, APaintDuringASweepFindsTheColumnsBeforeItWritten)
{
    const int W = 6, H = 3;
    auto wnd = Window(W, H, 1000);   // no presentation within a sweep
    std::vector<std::vector<unsigned char>> shown;
    State().onWindowDCReleased = [&] { shown.push_back(Bytes(wnd->m_pWork, *wnd)); };
    const int paints = W + 3;   // into the second sweep
    for (int i = 0; i < paints; ++i)
        wnd->PostMessage(WM_PAINT);
    wnd->ShowWipe(FALSE);
    State().onWindowDCReleased = nullptr;
    ASSERT_EQ(shown.size(), (size_t)paints + 1);   // and the final presentation
    for (int k = 0; k < paints; ++k)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                SCOPED_TRACE(testing::Message() << "paint " << k << " pixel " << x << "," << y);
                const unsigned char* src = wnd->m_pImage + (y * W + x) * 3;
                const unsigned char* got = shown[k].data() + (y * W + x) * 3;
                EXPECT_EQ(got[0], x < k ? src[0] : 0);
                EXPECT_EQ(got[2], k > W && x >= W - (k - W) ? src[2] : 0);
                EXPECT_EQ(got[1], 0);
            }
}

// A Wipe message handled in a column's pump inside the right-to-left sweep of an erase runs a
// whole Wipe there, which leaves the sweep's column one past the right edge. The erase goes on
// from the right edge in: nothing is written one column past the row, which is the next row's
// first pixel (or past the buffer's end on the last row, which the sanitizer sees).
TEST_F(WipeTest, AWipeInsideARightToLeftSweepWritesNothingPastTheRow)
{
    const int W = 5, H = 3;
    auto wnd = Window(W, H, 0);
    CSaverWnd* w = wnd.get();
    const int postedAt = W + 2;   // the erase's red sweep, two columns in
    State().onWait = [this, w, postedAt](DWORD ms) {
        snapshots_.push_back(Bytes(w->m_pWork, *w));
        State().ticks += ms;
        if ((int)snapshots_.size() == postedAt)
            w->PostMessage(WM_SHOW_WIPE);
    };
    wnd->ShowWipe(TRUE);
    // The nested Wipe pauses after each of its 3 W columns; the erase then pauses once where
    // the nested sweep left its column, and once after the right edge's column.
    const size_t afterNested = (size_t)postedAt + 3 * W;
    ASSERT_GT(snapshots_.size(), afterNested + 1);
    const std::vector<unsigned char> picture = Bytes(w->m_pImage, *w);
    EXPECT_EQ(snapshots_[afterNested], picture);
    std::vector<unsigned char> rightEdgeErased = picture;
    for (int y = 0; y < H; ++y)
        rightEdgeErased[((size_t)y * W + W - 1) * 3 + 2] = 0;
    EXPECT_EQ(snapshots_[afterNested + 1], rightEdgeErased);
}

TEST_F(WipeTest, StopInAColumnsPumpLeavesThatColumnAndPresentsNoMore)
{
    const int W = 5, H = 2;
    for (int stopAfter : {0, 2, 7, 14}) {   // pauses before the close arrives
        SCOPED_TRACE(stopAfter);
        auto wnd = Window(W, H, 0);
        CSaverWnd* w = wnd.get();
        snapshots_.clear();
        State().drawings.clear();
        State().waits.clear();
        if (stopAfter == 0)
            w->PostMessage(WM_CLOSE);
        State().onWait = [this, w, stopAfter](DWORD ms) {
            snapshots_.push_back(Bytes(w->m_pWork, *w));
            State().ticks += ms;
            if ((int)snapshots_.size() == stopAfter)
                w->PostMessage(WM_CLOSE);   // ends the pause; the next column's pump takes it
        };
        std::vector<unsigned char> expected = Bytes(w->m_pWork, *w);
        w->ShowWipe(FALSE);
        EXPECT_TRUE(w->m_bStop);
        EXPECT_FALSE(w->IsWindow());
        if (stopAfter > 0)
            expected = snapshots_[stopAfter - 1];
        EXPECT_EQ(Bytes(w->m_pWork, *w), expected);
        EXPECT_EQ(Presentations(), (size_t)stopAfter);
        EXPECT_EQ(State().waits.size(), (size_t)stopAfter);   // none in the stopped column
    }
}

TEST_F(WipeTest, ColumnOutsideThePictureTouchesNothing)
{
    auto wnd = Window(3, 2, 0);
    std::vector<unsigned char> before = Bytes(wnd->m_pWork, *wnd);
    for (int column : {-1, 3, INT32_MIN, INT32_MAX}) {
        wnd->m_nWipeColumn = column;
        for (int channel = 0; channel < 3; ++channel)
            wnd->WipeColumn(channel, FALSE);
    }
    EXPECT_EQ(Bytes(wnd->m_pWork, *wnd), before);

    wnd->m_nWipeColumn = 1;
    wnd->WipeColumn(7, FALSE);   // any channel number but 1 and 2 is red
    for (int y = 0; y < 2; ++y) {
        const unsigned char* got = wnd->m_pWork + (y * 3 + 1) * 3;
        EXPECT_EQ(got[0], 0);
        EXPECT_EQ(got[1], 0);
        EXPECT_EQ(got[2], wnd->m_pImage[(y * 3 + 1) * 3 + 2]);
    }
}

TEST_F(WipeTest, NoImageMakesNoStepAndNoPause)
{
    auto wnd = MakeWindow(64, 64);
    ASSERT_EQ(wnd->m_pWork, nullptr);
    wnd->m_nGranularity = 0;
    wnd->m_nDelay = 1;
    unsigned pumps = wnd->m_nPumpCalls;
    wnd->ShowWipe(TRUE);
    EXPECT_EQ(wnd->m_nPumpCalls, pumps);
    EXPECT_TRUE(State().waits.empty());
}

}  // namespace
