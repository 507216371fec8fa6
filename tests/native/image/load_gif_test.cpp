// The window's image load: bottom-up source, black work buffer, and the message it keeps.
#include "gif_fixture.h"
#include "support/saver_fixture.h"

#include <vector>

#include <sys/stat.h>

using namespace gif_fixture;

namespace {

// Each test builds its windows through Construct, which returns only after the picture's result is
// in, so the members can be checked at once.
class LoadGifTest : public SaverFixture {
protected:
    // The constructor starts the read; the show's wait for the picture takes its result.
    std::unique_ptr<CSaverWnd> Construct(const std::string& gifName)
    {
        // The name must be stored before the window is made, because the constructor already reads
        // it. The list of message boxes is shared, so it is emptied first to count only this
        // window's.
        Store("GIFName", gifName);
        fw::headless::MessageBoxes().clear();
        auto wnd = std::make_unique<CSaverWnd>(FALSE);
        EXPECT_TRUE(wnd->Create(0, WS_POPUP, {0, 0, 64, 64}, nullptr, 0, nullptr));
        wnd->WaitForPicture();
        return wnd;
    }
};

// Index n + 1 in row n of the file, so that every row has its own colour.
const std::vector<Rgb> kRowColours = {{0, 0, 0}, {10, 11, 12}, {20, 21, 22}, {30, 31, 32}};

// Buffers and sizes must be reset together, also when a picture was loaded before.
void ExpectNoImage(const CSaverWnd& wnd)
{
    EXPECT_EQ(wnd.m_pImage, nullptr);
    EXPECT_EQ(wnd.m_pWork, nullptr);
    EXPECT_EQ(wnd.m_nWidth, 0);
    EXPECT_EQ(wnd.m_nHeight, 0);
}

}  // namespace

TEST_F(LoadGifTest, SourceIsBottomUpAndWorkIsBlack)
{
    // The same file name serves each height; that works because Construct waits for one read to
    // finish before the next file is written.
    for (int height : {1, 2, 3}) {
        std::vector<int> indices;   // two pixels a row: row n is index n + 1, then index 0
        for (int n = 0; n < height; ++n) indices.insert(indices.end(), {n + 1, 0});
        auto wnd = Construct(WriteTempFile("rows.gif", SimpleGif(2, height, kRowColours, indices)));
        ASSERT_NE(wnd->m_pImage, nullptr) << "height " << height;
        EXPECT_EQ(wnd->m_strLoadError, "");
        EXPECT_EQ(wnd->m_nWidth, 2);
        EXPECT_EQ(wnd->m_nHeight, height);
        for (int y = 0; y < height; ++y) {
            // With height 3, buffer row 0 is file row 2, whose index 3 is {30, 31, 32} and is
            // stored as 32, 31, 30. The black second pixel would reveal a row mirrored left to
            // right. Rows are 6 bytes apart, without padding.
            const int fileRow = height - 1 - y;
            const unsigned char* row = wnd->m_pImage + y * 6;
            const unsigned char c = static_cast<unsigned char>((fileRow + 1) * 10);
            EXPECT_EQ(std::vector<unsigned char>(row, row + 6),
                      (std::vector<unsigned char>{uint8_t(c + 2), uint8_t(c + 1), c, 0, 0, 0}))
                << "height " << height << ", buffer row " << y;
        }
        EXPECT_EQ(std::vector<unsigned char>(wnd->m_pWork, wnd->m_pWork + 6 * height),
                  std::vector<unsigned char>(6 * height, 0));
    }
}

TEST_F(LoadGifTest, FailedReadKeepsTheMessageOpensNoBoxAndLeavesNoImage)
{
    const std::string missing = TempDir() + "/missing.gif";
    struct Case {
        std::string path;
        std::string message;
    };
    const std::string notGif = WriteTempFile("text.gif", {'h', 'e', 'l', 'l', 'o', '!', '!'});
    const std::string fifo = TempDir() + "/fifo.gif";   // an open would wait for a writer
    // mkfifo fails if the name exists, so no other test may use it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Case cases[] = {
        {missing, "Cant open GIF :\n" + missing},
        {notGif, "Error, " + notGif + " is not a picture that can be read.\n"
                 "The stand-in reads only uncompressed 24-bit BMP."},
        {fifo, "Error, " + fifo + " is not a picture that can be read."},
        {"", "No Name Given"},
    };
    for (const Case& c : cases) {
        auto wnd = Construct(c.path);
        ExpectNoImage(*wnd);
        EXPECT_EQ(wnd->m_strLoadError, c.message);
        // Construct emptied the list, so a box found here belongs to this load.
        EXPECT_TRUE(fw::headless::MessageBoxes().empty());
    }
}

TEST_F(LoadGifTest, LoadingAgainReplacesBothBuffers)
{
    auto wnd = Construct(WriteTempFile("a.gif", SimpleGif(1, 1, kRowColours, {1})));
    ASSERT_NE(wnd->m_pImage, nullptr);
    // The second picture needs 18 bytes where the first took 3, so the old buffers could not hold
    // it.
    wnd->m_strGifName = WriteTempFile("b.gif", SimpleGif(3, 2, kRowColours, {1, 2, 3, 1, 2, 3}));
    wnd->LoadGif();
    // LoadGif alone is not enough: the result is checked only after FinishLoadGif.
    wnd->FinishLoadGif();
    ASSERT_NE(wnd->m_pImage, nullptr);
    EXPECT_EQ(wnd->m_nWidth, 3);
    EXPECT_EQ(wnd->m_nHeight, 2);
    // A failed load after a good one must drop the old picture rather than keep it.
    wnd->m_strGifName = TempDir() + "/gone.gif";
    wnd->LoadGif();
    wnd->FinishLoadGif();
    ExpectNoImage(*wnd);
}
