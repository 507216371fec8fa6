// The choice of reader by the file's first bytes, the declared size checked before the system's
// decoder (here its stand-in, 24-bit BMP) is given the file, its messages, and its picture in the
// window's buffers.
#include "image/read_picture.h"
#include "memory_hooks.h"
#include "picture_fixture.h"
#include "support/saver_fixture.h"

#include <memory>

using namespace gif_fixture;
using namespace picture_fixture;
using fw::headless::State;

namespace {

// 2 x 3 pixels, every one its own colour: red r, green 10 * r, blue 100 + r, r = 1 + index.
Bytes SixColoursRgb()
{
    Bytes rgb;
    for (unsigned char r = 1; r <= 6; ++r) rgb = rgb + Bytes{r, uint8_t(10 * r), uint8_t(100 + r)};
    return rgb;
}
// The same as the reader hands them back: blue, green, red, rows top-first.
Bytes SixColoursBgr()
{
    Bytes bgr;
    for (unsigned char r = 1; r <= 6; ++r) bgr = bgr + Bytes{uint8_t(100 + r), uint8_t(10 * r), r};
    return bgr;
}

struct Read {
    std::unique_ptr<unsigned char[]> pixels;
    int width = -1;
    int height = -1;
    std::string error;

    Bytes PixelBytes() const { return Bytes(pixels.get(), pixels.get() + width * height * 3); }
};

Read ReadFile(const std::string& path)
{
    CGifReader reader;
    Read r;
    r.pixels.reset(ReadPicture(reader, path, &r.width, &r.height));
    r.error = reader.m_strError;
    return r;
}

const char kStandIn[] = "The stand-in reads only uncompressed 24-bit BMP.";

// An icon of one pixel, a kind the header check does not know: the directory, its one entry,
// and the entry's bitmap of twice the icon's height (colours, then the mask).
Bytes OnePixelIcon()
{
    const Bytes bitmap = Le(40, 4) + Le(1, 4) + Le(2, 4) + Le(1, 2) + Le(32, 2) + Bytes(24, 0) +
                         Bytes{1, 2, 3, 255} + Bytes(4, 0);
    return Le(0, 2) + Le(1, 2) + Le(1, 2) + Bytes{1, 1, 0, 0} + Le(1, 2) + Le(32, 2) +
           Le(bitmap.size(), 4) + Le(22, 4) + bitmap;
}

std::string NotAPicture(const std::string& path, const std::string& reason = "")
{
    return "Error, " + path + " is not a picture that can be read." +
           (reason.empty() ? "" : "\n" + reason);
}

class ReadPictureTest : public SaverFixture {
protected:
    ~ReadPictureTest() override
    {
        fw::headless::SetAvailableMemory(fw::headless::kDefaultAvailableMemory);
    }
};

}  // namespace

// The name says nothing: a GIF named .bmp goes to the GIF reader, a BMP named .gif to the system.
TEST_F(ReadPictureTest, TheFirstBytesChooseTheReader)
{
    const Bytes gif = SimpleGif(3, 1, {{0, 0, 0}, {7, 8, 9}}, {1, 0, 1});
    Read fromGif = ReadFile(WriteTempFile("gif.bmp", gif));
    ASSERT_NE(fromGif.pixels, nullptr) << fromGif.error;
    EXPECT_EQ(fromGif.width, 3);
    EXPECT_EQ(fromGif.PixelBytes(), (Bytes{9, 8, 7, 0, 0, 0, 9, 8, 7}));

    for (bool topFirst : {false, true}) {
        const Bytes bmp = Bmp24(2, 3, SixColoursRgb(), topFirst);
        Read fromBmp = ReadFile(WriteTempFile("bmp.gif", bmp));
        ASSERT_NE(fromBmp.pixels, nullptr) << fromBmp.error;
        EXPECT_EQ(fromBmp.width, 2);
        EXPECT_EQ(fromBmp.height, 3);
        EXPECT_EQ(fromBmp.PixelBytes(), SixColoursBgr()) << "stored top-first " << topFirst;
    }
}

// A GIF, and a file that does not open, keep the GIF reader's messages; anything else that
// cannot be read says so in its own words, with the system's reason when the system was asked:
// every file of a kind the header check does not know is given to it. No sizes are written.
TEST_F(ReadPictureTest, EachFailureSaysWhyInItsOwnTerms)
{
    const Bytes frameless = Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xDA, 0, 2, 0xFF, 0xD9};
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                       0, 0, 0, 4, 0, 0, 0, 4, 8, 2, 0, 0, 0};
    Bytes pngWidth0 = png;
    pngWidth0[19] = 0;
    const Bytes bmp = Bmp24(2, 3, SixColoursRgb());
    const Bytes bmpCut(bmp.begin(), bmp.end() - 1);
    const Bytes coreBmp = Bmp(12, 1, 1, {1, 2, 3, 0});
    const std::string missing = TempDir() + "/missing.jpg";
    struct Case {
        std::string path;   // a file of these bytes when not empty
        Bytes data;
        std::string reason;   // the system's, or none when the system is never asked
    } files[] = {
        {"text.jpg", Text("just some text\n"), kStandIn},
        {"text.gif", Text("hello!!"), kStandIn},
        {"empty.png", {}, kStandIn},
        {"image.ppm", Text("P6 1 1 255\n") + Bytes{1, 2, 3}, kStandIn},
        {"no-frame.jpg", frameless, ""},
        {"width0.png", pngWidth0, ""},
        {"stand-in.png", png, kStandIn},
        {"core.bmp", coreBmp, kStandIn},
        {"cut.bmp", bmpCut, "The pixel data is cut short."},
    };
    std::vector<std::pair<std::string, std::string>> cases = {
        {"", "No Name Given"},
        {missing, "Cant open GIF :\n" + missing},
    };
    const std::string shortGif = WriteTempFile("short.png", Text("GIF8"));
    cases.push_back({shortGif, "Error reading GIF Magic #\n" + shortGif});
    cases.push_back({WriteTempFile("88.jpg", Text("GIF88a") + Bytes(20, 0)),
                     "Error, Bad GIF Version number"});
    for (Case& f : files) {
        const std::string path = WriteTempFile(f.path, f.data);
        cases.push_back({path, NotAPicture(path, f.reason)});
    }
    for (const auto& [path, message] : cases) {
        Read r = ReadFile(path);
        EXPECT_EQ(r.pixels, nullptr) << path;
        EXPECT_EQ(r.error, message);
        EXPECT_EQ(r.width, -1) << path;
        EXPECT_EQ(r.height, -1) << path;
    }
}

// The source and the work buffer of 18 bytes each, the presentation's copy with rows padded to
// 8 bytes (24) and the decoder's frame at 4 bytes a pixel (24): 84 bytes, which need 168
// available. One byte less and the picture is refused before the decoder opens it.
TEST_F(ReadPictureTest, TheMemoryBoundCountsTheDecodersFrame)
{
    const std::string path = WriteTempFile("bound.bmp", Bmp24(2, 3, SixColoursRgb()));
    fw::headless::SetAvailableMemory(167);
    Read refused = ReadFile(path);
    EXPECT_EQ(refused.pixels, nullptr);
    EXPECT_EQ(refused.error, "Out of Memory in GIFRead");
    fw::headless::SetAvailableMemory(168);
    EXPECT_NE(ReadFile(path).pixels, nullptr);
}

// A few bytes that declare a huge picture are refused by its header alone, whatever the decoder
// would make of them: the stand-in reads no JPEG, PNG or TIFF, and this BMP holds one pixel.
TEST_F(ReadPictureTest, AHugeDeclaredSizeNeverReachesTheDecoder)
{
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0xEA, 0x60, 0xEA, 0x60, 1, 1, 0x11, 0,
                        0xFF, 0xD9};   // 60000 x 60000
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                       0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30, 8, 2, 0, 0, 0};   // 30000 x 30000
    const Bytes tiff = Text("MM") + Be(42, 2) + Be(8, 4) + Be(2, 2) + Be(256, 2) + Be(4, 2) +
                       Be(1, 4) + Be(100000, 4) + Be(257, 2) + Be(3, 2) + Be(1, 4) + Be(50000, 2) +
                       Be(0, 2) + Be(0, 4);
    const Bytes bmp = Bmp(40, 40000, 40000, {1, 2, 3, 0});
    fw::headless::SetAvailableMemory(uint64_t(16) << 30);
    for (const auto& [name, data] : {std::pair{"huge.jpg", jpeg}, {"huge.png", png},
                                     {"huge.tif", tiff}, {"huge.bmp", bmp}}) {
        Read r = ReadFile(WriteTempFile(name, data));
        EXPECT_EQ(r.pixels, nullptr) << name;
        EXPECT_EQ(r.error, "Out of Memory in GIFRead") << name;
    }
}

// An icon goes to the system's decoder, which here cannot read it; and the size the decoder
// tells is bounded before a pixel is decoded, for a kind the header check does not know as for
// a BMP whose header said less: 1000 x 1000 pixels need some 20 MB, the 2 x 3 BMP 168 bytes.
TEST_F(ReadPictureTest, TheDecoderReadsEveryOtherKindWithinTheBound)
{
    const std::string icon = WriteTempFile("one.ico", OnePixelIcon());
    EXPECT_EQ(ReadFile(icon).error, NotAPicture(icon, kStandIn));

    const std::string bmp = WriteTempFile("small.bmp", Bmp24(2, 3, SixColoursRgb()));
    fw::headless::SetAvailableMemory(1 << 20);
    State().decoderWidth = State().decoderHeight = 1000;
    for (const std::string& path : {icon, bmp}) {
        Read r = ReadFile(path);
        EXPECT_EQ(r.pixels, nullptr) << path;
        EXPECT_EQ(r.error, "Out of Memory in GIFRead") << path;
    }
}

TEST_F(ReadPictureTest, ABmpFillsTheBuffersBottomUpAsBlueGreenRed)
{
    Store("GIFName", WriteTempFile("six.bmp", Bmp24(2, 3, SixColoursRgb())));
    fw::headless::MessageBoxes().clear();
    CSaverWnd wnd(FALSE);
    ASSERT_TRUE(wnd.Create(0, WS_POPUP, {0, 0, 64, 64}, nullptr, 0, nullptr));
    wnd.WaitForPicture();   // as the show takes the read
    EXPECT_TRUE(fw::headless::MessageBoxes().empty());
    ASSERT_NE(wnd.m_pImage, nullptr);
    ASSERT_EQ(wnd.m_nWidth, 2);
    ASSERT_EQ(wnd.m_nHeight, 3);
    const Bytes topFirst = SixColoursBgr();
    Bytes expected;   // the picture's last row first
    for (int row : {2, 1, 0})
        expected = expected + Bytes(topFirst.begin() + row * 6, topFirst.begin() + row * 6 + 6);
    EXPECT_EQ(Bytes(wnd.m_pImage, wnd.m_pImage + 18), expected);
    EXPECT_EQ(Bytes(wnd.m_pWork, wnd.m_pWork + 18), Bytes(18, 0));
}
