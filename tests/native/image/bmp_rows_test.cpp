// An uncompressed 24-bit BMP read a row at a time and shrunk as its rows come gives the bytes of
// the whole picture shrunk, stored bottom-up or top-first; a damaged one gives a reason.
#include "image/area_shrink.h"
#include "image/bmp_rows.h"
#include "picture_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace gif_fixture;
using namespace picture_fixture;

namespace {

// The seed comes from the size alone, so a size always gives the same pixels and a failure
// repeats.
Bytes NoiseRgb(int width, int height)
{
    Bytes rgb(size_t(width) * size_t(height) * 3);
    uint32_t seed = uint32_t(width * 131 + height);
    for (unsigned char& b : rgb) {
        seed = seed * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after short
        // periods.
        b = static_cast<unsigned char>(seed >> 24);
    }
    return rgb;
}

// The rows' blue, green, red, shrunk whole.
Bytes WholeShrunk(const Bytes& rgb, int sw, int sh, int w, int h)
{
    // Red and blue change places, as a BMP stores blue first.
    Bytes bgr(rgb.size());
    for (size_t i = 0; i < rgb.size(); i += 3) {
        bgr[i] = rgb[i + 2];
        bgr[i + 1] = rgb[i + 1];
        bgr[i + 2] = rgb[i];
    }
    Bytes out(size_t(w) * size_t(h) * 3);
    // These rows are packed, while BMP rows are padded to a multiple of 4 bytes: 37 pixels take
    // 111 bytes here and 112 in the file.
    const fw::PixelRows rows = {bgr.data(), sw, sh, size_t(sw) * 3};
    EXPECT_TRUE(fw::ShrinkPart(rows, w, h, 0, 0, w, h, out.data(), size_t(w) * 3));
    return out;
}

Bytes ReadShrunk(const Bytes& bmp, int w, int h, std::string& reason)
{
    // The filler makes bytes that the reader leaves unwritten likely to show in a comparison.
    Bytes out(size_t(w) * size_t(h) * 3, 0xEE);
    // An empty result means refusal; it can't be mistaken for a picture, as every caller asks for
    // at least one pixel.
    return ReadBmpShrunk(WriteTempFile("rows.bmp", bmp), out.data(), w, h, reason) ? out : Bytes{};
}

}  // namespace

TEST(BmpRowsTest, GivesTheWholePicturesShrinkEitherWayUp)
{
    // Every source width here needs row padding, 2 bytes for 6 pixels and 1 for the others. The
    // 6x4 case keeps its size, and two cases have a single row or column.
    const struct {
        int sw, sh, w, h;
    } sizes[] = {{37, 23, 11, 7}, {6, 4, 6, 4}, {5, 1, 2, 1}, {1, 9, 1, 4}, {61, 40, 19, 13}};
    for (const auto& s : sizes)
        for (const bool topFirst : {false, true}) {
            const std::string name = std::to_string(s.sw) + "x" + std::to_string(s.sh) +
                                     (topFirst ? " top-first" : " bottom-up");
            const Bytes rgb = NoiseRgb(s.sw, s.sh);
            std::string reason;
            EXPECT_EQ(ReadShrunk(Bmp24(s.sw, s.sh, rgb, topFirst), s.w, s.h, reason),
                      WholeShrunk(rgb, s.sw, s.sh, s.w, s.h))
                << name << ": " << reason;
        }
}

TEST(BmpRowsTest, ADamagedFileGivesItsReason)
{
    const Bytes good = Bmp24(7, 5, NoiseRgb(7, 5));
    Bytes eightBits = good;
    // Byte 28 is the low byte of the header's bits per pixel.
    eightBits[28] = 8;
    Bytes rle = good;
    // Byte 30 starts the compression field, where 1 means 8-bit run lengths.
    rle[30] = 1;
    Bytes noWidth = good;
    // The width is little-endian from byte 18, so clearing its low byte turns 7 into 0.
    noWidth[18] = 0;
    Bytes farPixels = good;
    // Byte 13 is the highest of the pixel offset's four.
    farPixels[13] = 0x7F;   // the pixels 2 GB on
    const struct {
        const char* name;
        Bytes bytes;
        std::string reason;
    } cases[] = {
        {"cut in the last row", Bytes(good.begin(), good.end() - 1), "The pixel data is cut short."},
        {"cut in the header", Bytes(good.begin(), good.begin() + 30),
         "It is no uncompressed BMP of 24 bits a pixel."},
        {"8 bits a pixel", eightBits, "It is no uncompressed BMP of 24 bits a pixel."},
        {"compressed", rle, "It is no uncompressed BMP of 24 bits a pixel."},
        {"no width", noWidth, "Its size is damaged."},
        {"pixels past the end", farPixels, "The pixel data is cut short."},
    };
    for (const auto& c : cases) {
        std::string reason;
        // 3x2 fits within 7x5, so the target size can't be what causes a refusal.
        EXPECT_TRUE(ReadShrunk(c.bytes, 3, 2, reason).empty()) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
    std::string reason;
    // Only the width is too large, by one pixel; the height equals the picture's.
    EXPECT_TRUE(ReadShrunk(good, 8, 5, reason).empty());   // larger than the picture
    EXPECT_EQ(reason, "It cannot be shrunk to that size.");
}
