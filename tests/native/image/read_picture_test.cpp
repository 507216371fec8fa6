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

Read ReadFile(const std::string& path, ScreenSize screen = {1024, 768})
{
    CGifReader reader;
    Read r;
    r.pixels.reset(ReadPicture(reader, path, screen, &r.width, &r.height));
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

// Four quadrants of their own colours, given as red, green, blue: q = right + 2 * lower.
Bytes Quadrants(int width, int height)
{
    Bytes rgb;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char q = (x >= width / 2) + 2 * (y >= height / 2);
            rgb = rgb + Bytes{uint8_t(10 + q), uint8_t(20 + q), uint8_t(30 + q)};
        }
    return rgb;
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
// 8 bytes (24) and the decoder's frame at 4 bytes a pixel (24): 84 bytes, a quarter of 336. One
// byte less and the picture is refused: shrunk to the screen, it would keep its size.
TEST_F(ReadPictureTest, TheMemoryBoundCountsTheDecodersFrame)
{
    const std::string path = WriteTempFile("bound.bmp", Bmp24(2, 3, SixColoursRgb()));
    fw::headless::SetAvailableMemory(335);
    Read refused = ReadFile(path);
    EXPECT_EQ(refused.pixels, nullptr);
    EXPECT_EQ(refused.error, "Out of Memory in GIFRead");
    fw::headless::SetAvailableMemory(336);
    EXPECT_NE(ReadFile(path).pixels, nullptr);
}

// A picture whose buffers would pass a quarter of the memory is decoded within the screen, aspect
// kept, its quadrants where they were; one within the bound keeps its size. The 40 x 20 picture
// needs 8000 bytes (a quarter of 32000); shrunk to 20 x 10, 1200 beside the decoder's frame of
// 3200, which the opening may take.
TEST_F(ReadPictureTest, APictureTooLargeForTheMemoryIsDecodedWithinTheScreen)
{
    struct Case {
        int width, height;   // the picture
        uint64_t memory;
        ScreenSize screen;
        int shownWidth, shownHeight;   // 0: refused
    } cases[] = {
        {40, 20, 32000, {8, 8}, 40, 20},       // within the bound: whole, whatever the screen
        {40, 20, 24000, {20, 20}, 20, 10},     // the width bounds it
        {40, 20, 24000, {100, 4}, 8, 4},       // the height bounds it
        {20, 40, 24000, {8, 8}, 4, 8},         // portrait
        {40, 20, 24000, {1000, 1000}, 0, 0},   // never enlarged, so still too large
        {40, 20, 24000, {0, 0}, 0, 0},         // no monitor to tell a size
        {40, 20, 16000, {20, 20}, 0, 0},       // shrunk, still over a quarter with the frame
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " on " +
                                 std::to_string(c.screen.width) + "x" +
                                 std::to_string(c.screen.height) + ", " + std::to_string(c.memory);
        const Bytes bmp = Bmp24(c.width, c.height, Quadrants(c.width, c.height));
        const std::string path = WriteTempFile("quadrants.bmp", bmp);
        fw::headless::SetAvailableMemory(c.memory);
        Read r = ReadFile(path, c.screen);
        if (c.shownWidth == 0) {
            EXPECT_EQ(r.pixels, nullptr) << name;
            EXPECT_EQ(r.error, "Out of Memory in GIFRead") << name;
            continue;
        }
        ASSERT_NE(r.pixels, nullptr) << name << ": " << r.error;
        ASSERT_EQ(r.width, c.shownWidth) << name;
        ASSERT_EQ(r.height, c.shownHeight) << name;
        Bytes expected;   // blue, green, red
        const Bytes rgb = Quadrants(r.width, r.height);
        for (size_t i = 0; i < rgb.size(); i += 3)
            expected = expected + Bytes{rgb[i + 2], rgb[i + 1], rgb[i]};
        EXPECT_EQ(r.PixelBytes(), expected) << name;
    }
}

// A few bytes that declare a huge picture: where the decoder's frame, which the opening may take,
// fits in a quarter of the 16 GB, the file reaches the decoder to be decoded within the screen
// (the stand-in reads no PNG, and the BMP holds one pixel); where it would pass 4 GiB, the header
// alone refuses it, as it refuses a GIF whose buffers would.
TEST_F(ReadPictureTest, AHugeDeclaredSizeIsShrunkOrRefusedByItsHeader)
{
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0xEA, 0x60, 0xEA, 0x60, 1, 1, 0x11, 0,
                        0xFF, 0xD9};   // 60000 x 60000
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                       0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30, 8, 2, 0, 0, 0};   // 30000 x 30000
    const Bytes tiff = Text("MM") + Be(42, 2) + Be(8, 4) + Be(2, 2) + Be(256, 2) + Be(4, 2) +
                       Be(1, 4) + Be(100000, 4) + Be(257, 2) + Be(3, 2) + Be(1, 4) + Be(50000, 2) +
                       Be(0, 2) + Be(0, 4);
    const Bytes gif = Header() + Screen(0x80) + ColourTable({{0, 0, 0}, {1, 1, 1}}) +
                      Descriptor(40000, 40000, 0) + ImageData(2, {{4, 3}, {5, 3}}) + Bytes{0x3B};
    fw::headless::SetAvailableMemory(uint64_t(16) << 30);
    const struct {
        const char* name;
        Bytes data;
        std::string reason;   // the stand-in's, or empty for the memory's
    } cases[] = {
        {"huge.png", png, kStandIn},
        {"huge.bmp", Bmp(40, 30000, 30000, {1, 2, 3, 0}), "The pixel data is cut short."},
        {"huger.bmp", Bmp(40, 40000, 40000, {1, 2, 3, 0}), ""},
        {"huge.jpg", jpeg, ""},
        {"huge.tif", tiff, ""},
        {"huge.gif", gif, ""},
    };
    for (const auto& c : cases) {
        const std::string path = WriteTempFile(c.name, c.data);
        Read r = ReadFile(path);
        EXPECT_EQ(r.pixels, nullptr) << c.name;
        const std::string why =
            c.reason.empty() ? "Out of Memory in GIFRead" : NotAPicture(path, c.reason);
        EXPECT_EQ(r.error, why) << c.name;
    }
}

// A decoder that shrinks a few rows at a time holds no frame: shrunk, the 40 x 20 picture needs
// 1200 bytes, within a quarter of 16000 alone, not beside its frame of 3200; at its own size it
// is decoded whole, frame and all. A declared frame past 4 GiB no longer refuses a file by its
// header: it reaches the decoder, which finds the BMP's one pixel short.
TEST_F(ReadPictureTest, ADecoderThatShrinksByRowsHasNoFrameCounted)
{
    const std::string quadrants = WriteTempFile("quadrants.bmp", Bmp24(40, 20, Quadrants(40, 20)));
    const struct {
        bool byRows;
        uint64_t memory;
        ScreenSize screen;
        int shownWidth;   // 0: refused
    } cases[] = {
        {false, 16000, {20, 20}, 0},
        {true, 16000, {20, 20}, 20},
        {true, 24000, {1000, 1000}, 0},
        {true, 32000, {1000, 1000}, 40},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.byRows ? "by rows" : "whole") + ", " +
                                 std::to_string(c.memory) + " on " + std::to_string(c.screen.width);
        State().shrinksByRows = c.byRows;
        fw::headless::SetAvailableMemory(c.memory);
        Read r = ReadFile(quadrants, c.screen);
        EXPECT_EQ(r.width, c.shownWidth == 0 ? -1 : c.shownWidth) << name;
        if (c.shownWidth == 0) {
            EXPECT_EQ(r.error, "Out of Memory in GIFRead") << name;
        }
    }
    fw::headless::SetAvailableMemory(uint64_t(16) << 30);
    const std::string huge = WriteTempFile("huger.bmp", Bmp(40, 40000, 40000, {1, 2, 3, 0}));
    EXPECT_EQ(ReadFile(huge).error, NotAPicture(huge, "The pixel data is cut short."));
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

// The window reads a picture too large for the memory within its largest monitor.
TEST_F(ReadPictureTest, TheWindowShrinksAPictureToTheLargestMonitor)
{
    Store("GIFName", WriteTempFile("wide.bmp", Bmp24(40, 20, Quadrants(40, 20))));
    State().monitors = {{0, 0, 8, 8}, {8, 0, 28, 16}, {28, 0, 32, 30}};   // 20 x 16 the widest
    fw::headless::SetAvailableMemory(24000);
    CSaverWnd wnd(FALSE);
    ASSERT_TRUE(wnd.Create(0, WS_POPUP, {0, 0, 32, 30}, nullptr, 0, nullptr));
    wnd.WaitForPicture();
    ASSERT_NE(wnd.m_pImage, nullptr) << wnd.m_strLoadError;
    EXPECT_EQ(wnd.m_nWidth, 20);
    EXPECT_EQ(wnd.m_nHeight, 10);
}
