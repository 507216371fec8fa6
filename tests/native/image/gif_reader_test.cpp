// GIFRead on small hand-made files: every failure with its exact message, and what a
// successful read hands back.
#include "gif_fixture.h"
#include "image/gif_reader.h"

#include <gtest/gtest.h>

#include <memory>

using namespace gif_fixture;

namespace {

// Flag byte 0x81 elsewhere announces a colour table of four entries, which is the size of this
// one. Red and blue are separate entries, so a read that mixes up the channel order cannot pass
// unnoticed.
const std::vector<Rgb> kFour = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};

// Both sizes start at -7, which no picture can have, so a failed read that wrote them, even with
// 0, would show.
struct Read {
    std::unique_ptr<unsigned char[]> pixels;
    int width = -7;
    int height = -7;
    std::string error;
    // The buffer carries no length of its own: n may be at most width * height * 3, and pixels
    // must not be null. That is why the tests assert a non-null buffer before they call this.
    std::vector<unsigned char> Bytes(size_t n) const
    {
        return std::vector<unsigned char>(pixels.get(), pixels.get() + n);
    }
};

// Each call uses a new reader that is gone on return, so the message is copied out and the pixels
// must outlive the reader. The unique_ptr takes over the array GIFRead returns and frees it with
// delete[].
Read ReadPath(const std::string& path)
{
    CGifReader reader;
    Read r;
    r.pixels.reset(reader.GIFRead(path, &r.width, &r.height));
    r.error = reader.m_strError;
    return r;
}

Read ReadBytes(const std::string& name, const gif_fixture::Bytes& data)
{
    return ReadPath(WriteTempFile(name, data));
}

// Brings no colour table, so its indices 1 and 3 show which table was in force: with kFour they
// come out green and white.
gif_fixture::Bytes Image2x1()
{
    return Descriptor(2, 1, 0) + LiteralImageData(2, {1, 3});
}

}  // namespace

TEST(GifReader, StartsWithNoError)
{
    EXPECT_EQ(CGifReader().m_strError, "No Error");
}

TEST(GifReader, EveryFailureHasItsMessage)
{
    // With flags 0 no colour table follows the screen, so whatever a case appends is read as the
    // next block. The other prefix, with 0x81, carries the four global entries.
    const gif_fixture::Bytes head = Header() + Screen(0);
    const gif_fixture::Bytes global = Header() + Screen(0x81) + ColourTable(kFour);
    // Good data for one pixel, so that the cases with a zero or huge size can fail only by their
    // size.
    const gif_fixture::Bytes pixels = LiteralImageData(2, {1});
    struct Case {
        const char* name;
        gif_fixture::Bytes data;
        std::string message;   // "$" stands for the path
    };
    // The cases follow the order of a file: magic, version, screen, global table, blocks, image.
    // Each is cut short or spoilt at one step. In map.gif, for example, 0x81 promises 4 entries or
    // 12 bytes and only 8 are there; in dims.gif 7 of the descriptor's 9 bytes follow 0x2C.
    // huge.gif would need 65535 * 65535 * 3 bytes, about 12.9 billion. The version with a zero
    // byte passes its length of 6, because a plain literal would end at the zero and make the
    // magic too short.
    const Case cases[] = {
        {"short.gif", Header("GIF8"), "Error reading GIF Magic #\n$"},
        {"empty.gif", {}, "Error reading GIF Magic #\n$"},
        {"lower.gif", Header("gif89a") + Screen(0), "Error, $ is not a valid .GIF file"},
        {"v90.gif", Header("GIF90a") + Screen(0), "Error, Bad GIF Version number"},
        {"upper.gif", Header("GIF89A") + Screen(0), "Error, Bad GIF Version number"},
        {"zero.gif", Header(std::string("GIF87\0", 6)) + Screen(0), "Error, Bad GIF Version number"},
        {"noscreen.gif", Header() + gif_fixture::Bytes{1, 0, 1, 0, 0},
         "Error, failed to GIF read screen descriptor.\nGiving up"},
        {"header.gif", Header(), "Error, failed to GIF read screen descriptor.\nGiving up"},
        {"map.gif", Header() + Screen(0x81) + ColourTable({{1, 2, 3}, {4, 5, 6}}) +
         gif_fixture::Bytes{7, 8},
         "Error reading GIF colormap"},
        {"trailer.gif", head + gif_fixture::Bytes{0x3B}, "Unexpected EOF in GIF.\nGiving up"},
        {"extintro.gif", head + gif_fixture::Bytes{0x21}, "Error on extension read.\nGiving up"},
        {"extblocks.gif", head + gif_fixture::Bytes{0x21, 0xFE, 5, 'a', 'b', 'c', 'd', 'e', 3, 'f'},
         "Error on extension read.\nGiving up"},
        {"extend.gif", head + gif_fixture::Bytes{0x21, 0xFE, 1, 'a'},
         "Error on extension read.\nGiving up"},
        {"dims.gif", head + gif_fixture::Bytes{0x2C, 0, 0, 0, 0, 2, 0, 1},
         "Error on dimension read\nGiving up"},
        {"nowidth.gif", head + Descriptor(0, 5, 0) + pixels,
         "Error, image has no pixels.\nGiving up."},
        {"noheight.gif", head + Descriptor(5, 0, 0) + pixels,
         "Error, image has no pixels.\nGiving up."},
        {"huge.gif", head + Descriptor(65535, 65535, 0) + pixels, "Out of Memory in GIFRead"},
        {"localmap.gif", head + Descriptor(1, 1, 0x81) + ColourTable({{1, 2, 3}}),
         "Error reading GIF colormap\nGiving up"},
        {"localdata.gif", head + Descriptor(1, 1, 0x80) + ColourTable({{1, 2, 3}, {4, 5, 6}}),
         "Error reading GIF file\nLocalColorMap\nGiving up"},
        {"localsize.gif", head + Descriptor(1, 1, 0x80) + ColourTable({{1, 2, 3}, {4, 5, 6}}) +
         gif_fixture::Bytes{12, 0},
         "Error reading GIF file\nLocalColorMap\nGiving up"},
        {"globaldata.gif", global + Descriptor(1, 1, 0),
         "Error reading GIF file\nGIFScreen Colormap\nGiving up"},
        {"globalsize.gif", global + Descriptor(1, 1, 0) + gif_fixture::Bytes{12, 0},
         "Error reading GIF file\nGIFScreen Colormap\nGiving up"},
    };
    for (const Case& c : cases) {
        // The path is known only once the file is written, so the message gets it here. Only the
        // first "$" is replaced, which is enough because no message holds two.
        const std::string path = WriteTempFile(c.name, c.data);
        std::string expected = c.message;
        if (size_t at = expected.find('$'); at != std::string::npos) expected.replace(at, 1, path);
        Read r = ReadPath(path);
        EXPECT_EQ(r.pixels, nullptr) << c.name;
        EXPECT_EQ(r.error, expected) << c.name;
        EXPECT_EQ(r.width, -7) << c.name << ": sizes are written only on success";
        EXPECT_EQ(r.height, -7) << c.name;
    }
}

TEST(GifReader, NoNameAndMissingFile)
{
    EXPECT_EQ(ReadPath("").error, "No Name Given");
    // The space in the name checks that the path comes back whole in the message.
    const std::string missing = TempDir() + "/nothing here.gif";
    Read r = ReadPath(missing);
    EXPECT_EQ(r.pixels, nullptr);
    EXPECT_EQ(r.error, "Cant open GIF :\n" + missing);
}

TEST(GifReader, ReadsGlobalColoursAsBlueGreenRed)
{
    // Six pixels of 3 bytes make 18, the top row first and no padding between rows: the second row
    // starts at byte 9 with index 3, white. Index 0 is {255, 0, 0} in the table and comes out as
    // 0, 0, 255.
    Read r = ReadBytes("global.gif", SimpleGif(3, 2, kFour, {0, 1, 2, 3, 2, 1}));
    ASSERT_NE(r.pixels, nullptr) << r.error;
    EXPECT_EQ(r.width, 3);
    EXPECT_EQ(r.height, 2);
    EXPECT_EQ(r.Bytes(18), (std::vector<unsigned char>{0, 0, 255, 0, 255, 0, 255, 0, 0,
                                                       255, 255, 255, 255, 0, 0, 0, 255, 0}));
}

TEST(GifReader, LocalColourTableWinsOverGlobal)
{
    // Both tables have four entries, so the indices 1 and 3 are valid in either. From the global
    // one they would be green and white; the local one gives {40, 50, 60} and {7, 8, 9}, each
    // reversed.
    const gif_fixture::Bytes file = Header() + Screen(0x81) + ColourTable(kFour) +
                                    Descriptor(2, 1, 0x81) +
                                    ColourTable({{10, 20, 30}, {40, 50, 60}, {1, 1, 1}, {7, 8, 9}}) +
                                    LiteralImageData(2, {1, 3}) + gif_fixture::Bytes{0x3B};
    Read r = ReadBytes("local.gif", file);
    ASSERT_NE(r.pixels, nullptr) << r.error;
    EXPECT_EQ(r.Bytes(6), (std::vector<unsigned char>{60, 50, 40, 9, 8, 7}));
}

TEST(GifReader, PassesOverExtensionsAndStrayBytes)
{
    const gif_fixture::Bytes transparent3 = {0x01, 0, 0, 3};   // index 3 transparent
    // The screen claims 1 by 1 pixel while the image is 2 by 1, so the size must come from the
    // image. 0x3B among the stray bytes is the trailer's value, yet reading goes on to the image
    // behind it. The comment of 300 bytes needs more than one sub-block, since a length byte ends
    // at 255, and the next extension has no data at all.
    const gif_fixture::Bytes file =
        Header("GIF87a") + gif_fixture::Bytes{1, 0, 1, 0, 0x81, 0, 0xFF} + ColourTable(kFour) +
        Extension(0xF9, transparent3) + gif_fixture::Bytes{0x00, 0x3B, 0x42} +
        Extension(0xFE, gif_fixture::Bytes(300, 'c')) + Extension(0x01, {}) +
        Extension(0xFF, {'N', 'E', 'T'}) + Image2x1() +
        Descriptor(2, 1, 0) + LiteralImageData(2, {0, 0}) + gif_fixture::Bytes{0x3B};
    Read r = ReadBytes("extensions.gif", file);
    ASSERT_NE(r.pixels, nullptr) << r.error;
    // The first image only, and the transparent index in its table colour.
    EXPECT_EQ(r.Bytes(6), (std::vector<unsigned char>{0, 255, 0, 255, 255, 255}));
}

// The order of the reads matters, as each builds on the table left by the one before. Every read
// has its own reader object, so the table lives outside it. The first read sets all four entries,
// which keeps the test independent of those run earlier.
TEST(GifReader, GlobalColourTableOutlivesTheRead)
{
    // A file without any colour table takes what the last global table left.
    ASSERT_NE(ReadBytes("first.gif", SimpleGif(1, 1, kFour, {0})).pixels, nullptr);
    Read r = ReadBytes("tableless.gif", Header() + Screen(0) + Image2x1());
    ASSERT_NE(r.pixels, nullptr) << r.error;
    EXPECT_EQ(r.Bytes(6), (std::vector<unsigned char>{0, 255, 0, 255, 255, 255}));

    // A smaller table overwrites only its own entries.
    ASSERT_NE(ReadBytes("small.gif", SimpleGif(1, 1, {{9, 9, 9}, {8, 8, 8}}, {0})).pixels, nullptr);
    r = ReadBytes("tableless2.gif", Header() + Screen(0) + Image2x1());
    ASSERT_NE(r.pixels, nullptr) << r.error;
    // Index 1 now has the small table's second colour, while index 3 still has the white from
    // kFour.
    EXPECT_EQ(r.Bytes(6), (std::vector<unsigned char>{8, 8, 8, 255, 255, 255}));
}

TEST(GifReader, PixelsThatShortDataNeverReachesAreBlack)
{
    // One index for three pixels. Entry 0 of the table is red, so the black of the other two
    // cannot come from looking up index 0. The read still counts as a success.
    const gif_fixture::Bytes file = Header() + Screen(0x81) + ColourTable(kFour) +
                                    Descriptor(3, 1, 0) + LiteralImageData(2, {3});
    Read r = ReadBytes("short-data.gif", file);
    ASSERT_NE(r.pixels, nullptr) << r.error;
    EXPECT_EQ(r.Bytes(9), (std::vector<unsigned char>{255, 255, 255, 0, 0, 0, 0, 0, 0}));
}

TEST(GifReader, OpensPathsInAnyCharacters)
{
    // The name holds UTF-8 characters of two and three bytes as well as spaces.
    const std::string path =
        WriteTempFile("b\xC3\xA4ume \xE2\x80\x94 \xE6\x9C\xA8.gif", SimpleGif(1, 1, kFour, {2}));
    Read r = ReadPath(path);
    ASSERT_NE(r.pixels, nullptr) << r.error;
    EXPECT_EQ(r.Bytes(3), (std::vector<unsigned char>{255, 0, 0}));
}

// The data stops without an end code; its terminating sub-block ends it, so the comment that
// follows is never read as more codes and the pixels it would give stay black.
TEST(GifReader, DataWithoutAnEndCodeEndsAtItsTerminator)
{
    // Clear code 4, then four literals. Five codes of 3 bits take 15 bits, and the bit left over
    // in the second byte serves as the top bit of the last code, as the width has grown to 4 by
    // then.
    const Codes fourPixels = {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {1, 3}};
    const gif_fixture::Bytes file =
        Header() + Screen(0x81) + ColourTable(kFour) + Descriptor(4, 2, 0) +
        ImageData(2, fourPixels) + Extension(0xFE, gif_fixture::Bytes(40, 'z')) +
        gif_fixture::Bytes{0x3B};
    Read r = ReadBytes("no-end-code.gif", file);
    ASSERT_NE(r.pixels, nullptr) << r.error;
    EXPECT_EQ(r.Bytes(24), (std::vector<unsigned char>{0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 255, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}
