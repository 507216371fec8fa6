// A PNG or an uncompressed BMP asked smaller than its own size is read a row at a time and shrunk
// as the rows come: for every kind of pixel libpng stores, and for a BMP either way up, the bytes
// are those of the picture decoded whole by gdk-pixbuf and then shrunk by the area average; an
// interlaced PNG is still read, whole; a damaged one gives libpng's reason.
#include "image/area_shrink.h"
#include "picture.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

struct Kind {
    const char* name;
    int colourType;
    int bitDepth;
    bool trns;
    bool interlaced = false;
};

// Bytes from a few values only, so that a tRNS colour of them occurs among the pixels.
Bytes Noise(size_t size, uint32_t seed)
{
    static const unsigned char kValues[] = {0x00, 0x31, 0x80, 0xFF};
    Bytes bytes(size);
    for (unsigned char& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = kValues[seed >> 30];
    }
    return bytes;
}

std::string TempPath(const std::string& name)
{
    return ::testing::TempDir() + "vorlix-" + std::to_string(getpid()) + "-" + name + ".png";
}

// Any bytes are valid packed rows of any kind, the palette having every index's colour.
void WritePng(const std::string& path, int width, int height, const Kind& kind)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const int entries = 1 << kind.bitDepth;
    std::vector<png_color> palette(entries);
    png_byte alpha[256];
    for (int i = 0; i < entries && kind.colourType == PNG_COLOR_TYPE_PALETTE; ++i) {
        palette[i] = {png_byte(i * 37), png_byte(255 - i), png_byte(i * 11 + 5)};
        alpha[i] = png_byte(i * 53);
    }
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), entries);
    const png_uint_16 sample = kind.bitDepth == 16 ? 0x8080 : 0x80 >> (8 - kind.bitDepth);
    png_color_16 colour = {0, sample, sample, sample, sample};
    if (kind.trns)
        png_set_tRNS(png, info, alpha, kind.colourType == PNG_COLOR_TYPE_PALETTE ? entries : 0,
                     &colour);
    png_write_info(png, info);
    const int passes = png_set_interlace_handling(png);
    const size_t rowBytes = png_get_rowbytes(png, info);
    const Bytes pixels = Noise(rowBytes * size_t(height), uint32_t(width * 7 + kind.bitDepth));
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) png_write_row(png, pixels.data() + rowBytes * size_t(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

// The picture as the system reads it at width x height, or empty with the reason.
Bytes Read(const std::string& path, int width, int height, std::string& reason)
{
    fw::SystemPicture picture;
    if (!picture.Open(path)) {
        reason = "not opened: " + picture.Reason();
        return {};
    }
    Bytes out(size_t(width) * size_t(height) * 3, 0xEE);
    if (!picture.ReadPixels(out.data(), width, height)) {
        reason = picture.Reason();
        return {};
    }
    return out;
}

// Decoded whole, then shrunk.
Bytes WholeThenShrunk(const std::string& path, int sw, int sh, int w, int h)
{
    std::string reason;
    const Bytes whole = Read(path, sw, sh, reason);
    EXPECT_FALSE(whole.empty()) << reason;
    if (whole.empty()) return {};
    Bytes out(size_t(w) * size_t(h) * 3, 0xDD);
    const fw::PixelRows rows = {whole.data(), sw, sh, size_t(sw) * 3};
    EXPECT_TRUE(fw::ShrinkPart(rows, w, h, 0, 0, w, h, out.data(), size_t(w) * 3));
    return out;
}

}  // namespace

TEST(ShrunkByRowsTest, EveryKindOfPixelGivesTheWholePicturesShrink)
{
    const Kind kinds[] = {
        {"palette 8 with alpha", PNG_COLOR_TYPE_PALETTE, 8, true},
        {"palette 4", PNG_COLOR_TYPE_PALETTE, 4, false},
        {"palette 1 with alpha", PNG_COLOR_TYPE_PALETTE, 1, true},
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false},
        {"grey 2 with tRNS", PNG_COLOR_TYPE_GRAY, 2, true},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4, false},
        {"grey 8 with tRNS", PNG_COLOR_TYPE_GRAY, 8, true},
        {"grey 16 with tRNS", PNG_COLOR_TYPE_GRAY, 16, true},
        {"grey and alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
        {"grey and alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
        {"rgb 8 with tRNS", PNG_COLOR_TYPE_RGB, 8, true},
        {"rgb 16", PNG_COLOR_TYPE_RGB, 16, false},
        {"rgba 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
        {"rgba 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
    };
    const struct {
        int sw, sh, w, h;
    } sizes[] = {{37, 23, 11, 7}, {64, 1, 5, 1}};
    for (const Kind& kind : kinds)
        for (const auto& s : sizes) {
            const std::string name = std::string(kind.name) + ", " + std::to_string(s.sw) + "x" +
                                     std::to_string(s.sh);
            const std::string path = TempPath("kind");
            WritePng(path, s.sw, s.sh, kind);
            std::string reason;
            const Bytes shrunk = Read(path, s.w, s.h, reason);
            EXPECT_EQ(shrunk, WholeThenShrunk(path, s.sw, s.sh, s.w, s.h)) << name << reason;
            std::remove(path.c_str());
        }
}

namespace {

// 24 bits a pixel, rows padded to 4 bytes, bottom-up unless asked top-first.
Bytes Bmp24(int width, int height, bool topFirst)
{
    auto le = [](Bytes& out, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    const uint32_t stride = (uint32_t(width) * 3 + 3) / 4 * 4;
    Bytes bmp = {'B', 'M'};
    le(bmp, 54 + stride * uint32_t(height), 4);
    le(bmp, 0, 4);
    le(bmp, 54, 4);
    le(bmp, 40, 4);
    le(bmp, uint32_t(width), 4);
    le(bmp, topFirst ? uint32_t(-height) : uint32_t(height), 4);
    le(bmp, 1, 2);
    le(bmp, 24, 2);
    bmp.resize(54, 0);
    const Bytes pixels = Noise(size_t(stride) * size_t(height), uint32_t(width));
    bmp.insert(bmp.end(), pixels.begin(), pixels.end());
    return bmp;
}

}  // namespace

TEST(ShrunkByRowsTest, ABmpGivesTheWholePicturesShrinkEitherWayUp)
{
    for (const bool topFirst : {false, true}) {
        const std::string path = TempPath("rows-bmp");
        WriteFile(path, Bmp24(37, 23, topFirst));
        std::string reason;
        const Bytes shrunk = Read(path, 11, 7, reason);
        EXPECT_EQ(shrunk, WholeThenShrunk(path, 37, 23, 11, 7)) << topFirst << reason;
        std::remove(path.c_str());
    }
}

// Adam7's rows are whole only after the last pass: gdk-pixbuf reads it whole and scales it.
TEST(ShrunkByRowsTest, AnInterlacedPictureIsStillReadShrunk)
{
    const std::string path = TempPath("interlaced");
    WritePng(path, 40, 30, {"rgb 8 interlaced", PNG_COLOR_TYPE_RGB, 8, false, true});
    std::string reason;
    EXPECT_EQ(Read(path, 8, 6, reason).size(), 8u * 6u * 3u) << reason;
    std::remove(path.c_str());
}

// Cut short, a CRC that does not match, and compressed data that is no deflate stream: each
// gives libpng's reason, in the middle of the rows as at their start.
TEST(ShrunkByRowsTest, ADamagedPictureGivesLibpngsReason)
{
    const std::string path = TempPath("damaged");
    WritePng(path, 300, 200, {"rgb 8", PNG_COLOR_TYPE_RGB, 8, false});
    const Bytes good = ReadFile(path);
    const size_t idat = 8 + 25 + 8;   // signature, IHDR, the IDAT's length and type
    Bytes badCrc = good;
    badCrc[good.size() / 2] ^= 0x40;
    Bytes notDeflate = good;
    notDeflate[idat] = 0x0F;   // a compression method of 15
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"cut in the middle", Bytes(good.begin(), good.begin() + ptrdiff_t(good.size() / 2))},
        {"cut after the first data", Bytes(good.begin(), good.begin() + ptrdiff_t(idat + 100))},
        {"a damaged CRC", badCrc},
        {"no deflate stream", notDeflate},
    };
    for (const auto& c : cases) {
        WriteFile(path, c.bytes);
        std::string reason;
        EXPECT_TRUE(Read(path, 30, 20, reason).empty()) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
    }
    std::remove(path.c_str());
}
