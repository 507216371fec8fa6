// Large buffers given back are used again: by the next request that fits, the two last only,
// and in a folder's show by the picture after next, whose read then touches no fresh page.
#include "gif_fixture.h"
#include "support/saver_fixture.h"

#include "platform/memory.h"

#include <filesystem>
#include <fstream>
#include <set>

using namespace gif_fixture;

namespace {

constexpr size_t kMb = size_t(1) << 20;

// A request larger than anything kept: it lets every kept buffer go.
void ForgetKept()
{
    delete[] fw::NewBuffer(256 * kMb);
}

TEST(BufferReuseTest, ALargeBufferGivenBackServesTheNextRequestThatFits)
{
    ForgetKept();
    unsigned char* a = fw::NewBuffer(6 * kMb);
    unsigned char* b = fw::NewBuffer(5 * kMb);
    ASSERT_TRUE(a && b);
    a[6 * kMb - 1] = 1;   // the whole size is the caller's
    fw::GiveBackBuffer(a, 6 * kMb);
    fw::GiveBackBuffer(b, 5 * kMb);
    unsigned char* c = fw::NewBuffer(5 * kMb - 100);   // the smallest that fits
    EXPECT_EQ(c, b);
    unsigned char* d = fw::NewBuffer(6 * kMb);
    EXPECT_EQ(d, a);
    fw::GiveBackBuffer(c, 5 * kMb);
    unsigned char* e = fw::NewBuffer(7 * kMb);   // none fits: fresh, and the kept one goes
    fw::GiveBackBuffer(d, 6 * kMb);
    unsigned char* f = fw::NewBuffer(5 * kMb);
    EXPECT_EQ(f, d);   // only the 6 MB one was left
    delete[] e;
    delete[] f;
}

TEST(BufferReuseTest, OnlyTheTwoLastLargeOnesAreKept)
{
    ForgetKept();
    unsigned char* given[3];
    for (unsigned char*& g : given)
        g = fw::NewBuffer(5 * kMb);
    for (unsigned char* g : given)
        fw::GiveBackBuffer(g, 5 * kMb);
    std::set<unsigned char*> taken;
    for (int i = 0; i < 3; ++i)
        taken.insert(fw::NewBuffer(5 * kMb));
    EXPECT_EQ(taken.count(given[0]), 0u);
    EXPECT_EQ(taken.count(given[1]), 1u);
    EXPECT_EQ(taken.count(given[2]), 1u);
    for (unsigned char* t : taken)
        delete[] t;
}

class FolderBufferTest : public SaverFixture {};

// Two pictures of 4.3 MB: the third showing reads into the buffers of the first.
TEST_F(FolderBufferTest, TheShowReadsEachPictureIntoTheMemoryOfTheOneBeforeTheLast)
{
    namespace fs = std::filesystem;
    const std::string folder = TempDir() + "/large-pair";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int width : {1200, 1201}) {
        const Bytes gif = SimpleGif(width, 1200, {{0, 0, 0}, {200, 100, 50}},
                                    std::vector<int>(size_t(width) * 1200, 1));
        std::ofstream(folder + "/" + std::to_string(width) + ".gif", std::ios::binary)
            .write((const char*)gif.data(), (std::streamsize)gif.size());
    }
    ForgetKept();
    Store("GIFName", folder);
    auto wnd = MakeWindow(64, 48);
    std::vector<std::set<unsigned char*>> buffers;
    std::vector<int> widths;
    for (int i = 0; i < 3; ++i) {
        wnd->NextPicture();
        buffers.push_back({wnd->m_pImage, wnd->m_pWork});
        widths.push_back(wnd->m_nWidth);
    }
    ASSERT_EQ(widths[0], widths[2]);
    ASSERT_NE(widths[0], widths[1]);
    EXPECT_EQ(buffers[2], buffers[0]);
    EXPECT_NE(buffers[1], buffers[0]);
}

}  // namespace
