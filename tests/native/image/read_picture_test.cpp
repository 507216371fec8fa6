// The choice of reader by the file's first bytes, and a picture of the system's decoder (here
// its stand-in, binary PPM) in the window's buffers.
#include "gif_fixture.h"
#include "image/read_picture.h"
#include "memory_hooks.h"
#include "support/saver_fixture.h"

#include <memory>

using namespace gif_fixture;

namespace {

Bytes Ppm(const std::string& header, const Bytes& rgb)
{
    Bytes out(header.begin(), header.end());
    return out + rgb;
}

// 2 x 3 pixels, every one its own colour: red r, green 10 * r, blue 100 + r, r = 1 + index.
Bytes SixColours()
{
    Bytes rgb;
    for (unsigned char r = 1; r <= 6; ++r) rgb = rgb + Bytes{r, uint8_t(10 * r), uint8_t(100 + r)};
    return Ppm("P6\n# made by hand\n2 3\n255\n", rgb);
}

struct Read {
    std::unique_ptr<unsigned char[]> pixels;
    int width = -1;
    int height = -1;
    std::string error;
};

Read ReadFile(const std::string& path)
{
    CGifReader reader;
    Read r;
    r.pixels.reset(ReadPicture(reader, path, &r.width, &r.height));
    r.error = reader.m_strError;
    return r;
}

class ReadPictureTest : public SaverFixture {
protected:
    ~ReadPictureTest() override
    {
        fw::headless::SetAvailableMemory(fw::headless::kDefaultAvailableMemory);
    }
};

}  // namespace

// The name says nothing: a GIF named .ppm goes to the GIF reader, a PPM named .gif to the system.
TEST_F(ReadPictureTest, TheFirstBytesChooseTheReader)
{
    const Bytes gif = SimpleGif(3, 1, {{0, 0, 0}, {7, 8, 9}}, {1, 0, 1});
    const std::string gifAsPpm = WriteTempFile("gif.ppm", gif);
    const std::string ppmAsGif = WriteTempFile("ppm.gif", SixColours());

    Read fromGif = ReadFile(gifAsPpm);
    ASSERT_NE(fromGif.pixels, nullptr) << fromGif.error;
    EXPECT_EQ(fromGif.width, 3);
    EXPECT_EQ(Bytes(fromGif.pixels.get(), fromGif.pixels.get() + 9),
              (Bytes{9, 8, 7, 0, 0, 0, 9, 8, 7}));

    Read fromPpm = ReadFile(ppmAsGif);
    ASSERT_NE(fromPpm.pixels, nullptr) << fromPpm.error;
    EXPECT_EQ(fromPpm.width, 2);
    EXPECT_EQ(fromPpm.height, 3);
    EXPECT_EQ(Bytes(fromPpm.pixels.get(), fromPpm.pixels.get() + 3), (Bytes{101, 10, 1}));
}

// Whatever no reader takes gets the message the GIF reader gives it, and no sizes.
TEST_F(ReadPictureTest, AFileNoReaderTakesGetsTheGifReadersMessage)
{
    const std::string missing = TempDir() + "/missing.jpg";
    const std::string text = WriteTempFile("x.jpg", {'h', 'e', 'l', 'l', 'o', '!', '!'});
    const std::string tiny = WriteTempFile("tiny.ppm", {'P', '6'});
    const std::string shortPpm = WriteTempFile("short.ppm", Ppm("P6 2 2 255\n", {1, 2, 3}));
    const std::string deepPpm = WriteTempFile("deep.ppm", Ppm("P6 1 1 65535\n", Bytes(6, 9)));
    const std::string badGif = WriteTempFile("bad.ppm", Ppm("GIF88a", Bytes(20, 0)));
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {"", "No Name Given"},
        {missing, "Cant open GIF :\n" + missing},
        {text, "Error, " + text + " is not a valid .GIF file"},
        {tiny, "Error reading GIF Magic #\n" + tiny},
        {shortPpm, "Error, " + shortPpm + " is not a valid .GIF file"},
        {deepPpm, "Error, " + deepPpm + " is not a valid .GIF file"},
        {badGif, "Error, Bad GIF Version number"},
    };
    for (const Case& c : cases) {
        Read r = ReadFile(c.path);
        EXPECT_EQ(r.pixels, nullptr) << c.path;
        EXPECT_EQ(r.error, c.message);
        EXPECT_EQ(r.width, -1) << c.path;
        EXPECT_EQ(r.height, -1) << c.path;
    }
}

// Two buffers of 18 bytes need 72 bytes available; one byte less and the picture is refused.
TEST_F(ReadPictureTest, TheMemoryBoundHoldsForTheSystemsPictures)
{
    // 2 x 3 pixels: 18 bytes a buffer twice, and 24 for the copy with rows padded to 8 bytes.
    const std::string path = WriteTempFile("bound.ppm", SixColours());
    fw::headless::SetAvailableMemory(119);
    Read refused = ReadFile(path);
    EXPECT_EQ(refused.pixels, nullptr);
    EXPECT_EQ(refused.error, "Out of Memory in GIFRead");
    fw::headless::SetAvailableMemory(120);
    EXPECT_NE(ReadFile(path).pixels, nullptr);
}

TEST_F(ReadPictureTest, APpmFillsTheBuffersBottomUpAsBlueGreenRed)
{
    Store("GIFName", WriteTempFile("six.ppm", SixColours()));
    fw::headless::MessageBoxes().clear();
    CSaverWnd wnd(FALSE);
    ASSERT_TRUE(wnd.Create(0, WS_POPUP, {0, 0, 64, 64}, nullptr, 0, nullptr));
    wnd.WaitForPicture();   // as the show takes the read
    EXPECT_TRUE(fw::headless::MessageBoxes().empty());
    ASSERT_NE(wnd.m_pImage, nullptr);
    ASSERT_EQ(wnd.m_nWidth, 2);
    ASSERT_EQ(wnd.m_nHeight, 3);
    Bytes expected;   // the file's last row first
    for (int fileRow : {2, 1, 0})
        for (int x = 0; x < 2; ++x) {
            const unsigned char r = static_cast<unsigned char>(1 + fileRow * 2 + x);
            expected = expected + Bytes{uint8_t(100 + r), uint8_t(10 * r), r};
        }
    EXPECT_EQ(Bytes(wnd.m_pImage, wnd.m_pImage + 18), expected);
    EXPECT_EQ(Bytes(wnd.m_pWork, wnd.m_pWork + 18), Bytes(18, 0));
}
