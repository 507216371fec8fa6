// GIFRead against an independent decoder: files made by ImageMagick at test time, decoded by
// both, compared byte for byte.
#include "gif_fixture.h"
#include "image/gif_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

using namespace gif_fixture;

namespace {

// The command goes through the shell, so callers must quote paths and brackets themselves. Error
// output is joined to normal output, and only exit status 0 counts as success.
bool Run(const std::string& command)
{
    return std::system((command + " 2>&1").c_str()) == 0;
}

// A file that cannot be opened gives an empty result, which the size check or the at() calls of
// the callers then catch.
gif_fixture::Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return gif_fixture::Bytes(std::istreambuf_iterator<char>(in), {});
}

size_t TableBytes(unsigned char flags)
{
    // Bit 0x80 says a table is present and the low three bits give its size: 0x81 means 2 << 1 = 4
    // entries or 12 bytes, 0x87 means 256 entries or 768 bytes.
    return (flags & 0x80) ? 3u * (2u << (flags & 7)) : 0;
}

// The same file with its global colour table moved behind the first image descriptor.
gif_fixture::Bytes MoveTableToImage(const gif_fixture::Bytes& file)
{
    // Byte 10 holds the screen flags, after 6 bytes of header and 4 of screen size. The table
    // starts at byte 13.
    const size_t table = TableBytes(file.at(10));
    gif_fixture::Bytes out(file.begin(), file.begin() + 13);
    out[10] &= 0x7F;
    size_t at = 13 + table;
    while (file.at(at) == 0x21) {   // extensions stay as they are
        // Skips the introducer and the label, then hops from one sub-block length to the next
        // until the zero that ends the extension.
        size_t end = at + 2;
        while (file.at(end) != 0) end += file[end] + 1;
        out.insert(out.end(), file.begin() + at, file.begin() + end + 1);
        at = end + 1;
    }
    EXPECT_EQ(file.at(at), 0x2C);
    // The descriptor is 10 bytes with its introducer, and its flags come last, which is why
    // out.back() is the byte to change next.
    out.insert(out.end(), file.begin() + at, file.begin() + at + 10);
    // Keeps the interlace bit of the image, announces a local table and takes over the size bits
    // of the global one. The image must not have had a local table already: its bytes would follow
    // the moved table and be read as image data.
    out.back() = static_cast<unsigned char>((out.back() & 0x40) | 0x80 | (file[10] & 7));
    out.insert(out.end(), file.begin() + 13, file.begin() + 13 + table);
    // Later images are copied unchanged, so those that relied on the global table lose it. Only
    // the first image is compared, so this does no harm here.
    out.insert(out.end(), file.begin() + at + 10, file.end());
    return out;
}

struct Case {
    const char* name;
    const char* make;   // ImageMagick's arguments that draw the picture
    int width;
    int height;
    bool localTable;
};

void ExpectAgreement(const Case& c)
{
    const std::string dir = TempDir();
    std::string gif = dir + "/" + c.name + ".gif";
    ASSERT_TRUE(Run("convert " + std::string(c.make) + " '" + gif + "'")) << c.name;
    if (c.localTable) {
        gif = WriteTempFile(std::string(c.name) + "-local.gif", MoveTableToImage(ReadFile(gif)));
    }
    const std::string rgb = dir + "/" + c.name + ".rgb";
    // "[0]" picks the first frame, the only one GIFRead returns. The output is raw red, green,
    // blue bytes with no header, so its size must be width * height * 3.
    ASSERT_TRUE(Run("convert '" + gif + "[0]' -depth 8 'rgb:" + rgb + "'")) << c.name;
    const gif_fixture::Bytes expected = ReadFile(rgb);

    CGifReader reader;
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char[]> pixels(reader.GIFRead(gif, &width, &height));
    ASSERT_NE(pixels, nullptr) << c.name << ": " << reader.m_strError;
    ASSERT_EQ(width, c.width) << c.name;
    ASSERT_EQ(height, c.height) << c.name;
    // Must hold before the loops below, which index both arrays by the same length.
    ASSERT_EQ(expected.size(), size_t(width) * height * 3) << c.name;
    gif_fixture::Bytes got(expected.size());
    for (size_t i = 0; i < got.size(); i += 3) {   // ours is blue, green, red
        got[i] = pixels[i + 2];
        got[i + 1] = pixels[i + 1];
        got[i + 2] = pixels[i];
    }
    // Looks for the first difference so that a failure names one pixel instead of printing both
    // arrays.
    size_t first = 0;
    while (first < got.size() && got[first] == expected[first]) ++first;
    EXPECT_EQ(first, got.size()) << c.name << ": first difference at pixel " << first / 3;
}

}  // namespace

TEST(ImageMagickAgreement, SameBytesAsImageMagick)
{
    // Fixed seeds make the random pictures repeatable. The sizes include widths whose rows are not
    // a multiple of four bytes, and "sixteen" runs with the same picture under a global and a
    // local table, so a failure of just one points at the table handling.
    const Case cases[] = {
        {"one-pixel", "-size 1x1 xc:orange", 1, 1, false},
        {"two-colours", "-seed 1 -size 17x5 plasma:fractal -colors 2", 17, 5, false},
        {"checker", "-size 64x48 pattern:checkerboard -colors 4", 64, 48, false},
        {"sixteen", "-seed 2 -size 333x77 plasma:fractal -colors 16", 333, 77, false},
        {"sixteen-local", "-seed 2 -size 333x77 plasma:fractal -colors 16", 333, 77, true},
        {"gradient", "-size 256x300 gradient:navy-gold -colors 100", 256, 300, false},
        {"noise-256", "-seed 3 -size 640x480 plasma:fractal +noise Random -colors 256", 640, 480,
         false},
        {"interlaced", "-seed 4 -size 301x203 plasma:fractal -colors 256 -interlace GIF", 301,
         203, false},
        {"interlaced-local", "-seed 5 -size 7x10 plasma:fractal -colors 8 -interlace GIF", 7, 10,
         true},
        {"large", "-seed 6 -size 1000x700 plasma:fractal -colors 256", 1000, 700, false},
        {"large-interlaced-local",
         "-seed 7 -size 999x701 plasma:fractal -colors 200 -interlace GIF", 999, 701, true},
        {"comment", "-comment 'hello there' -seed 8 -size 50x40 plasma:fractal -colors 32", 50, 40,
         false},
        {"transparent",
         "-size 40x30 gradient:red-yellow -fill blue -draw 'rectangle 0,0 9,9' -colors 8"
         " -transparent blue -set delay 20",
         40, 30, false},
        {"animation", "-size 30x20 xc:red -seed 10 -size 30x20 plasma:fractal -colors 64"
                      " -set delay 10 -loop 0",
         30, 20, true},
    };
    // A failed ASSERT leaves only ExpectAgreement, so the remaining cases still run.
    for (const Case& c : cases) ExpectAgreement(c);
}
