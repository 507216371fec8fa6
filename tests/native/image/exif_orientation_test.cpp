// The EXIF orientation of a JPEG file's first bytes, found through its segments and read in
// either byte order, and 1 for anything damaged or missing.
#include "image/exif_orientation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Segment(unsigned char marker, const Bytes& contents)
{
    const size_t length = contents.size() + 2;
    return Cat({{0xFF, marker, uint8_t(length >> 8), uint8_t(length)}, contents});
}

// An EXIF segment whose first directory holds one entry: tag, type, count 1, value. A value of
// type 4 or 9 (a LONG, signed or not) takes the whole field; a shorter one its first bytes.
Bytes Exif(bool bigEndian, uint16_t tag, uint16_t type, uint16_t value)
{
    auto u16 = [&](uint16_t v) {
        return bigEndian ? Bytes{uint8_t(v >> 8), uint8_t(v)} : Bytes{uint8_t(v), uint8_t(v >> 8)};
    };
    auto u32 = [&](uint32_t v) {
        return bigEndian ? Cat({u16(0), u16(uint16_t(v))}) : Cat({u16(uint16_t(v)), u16(0)});
    };
    const Bytes field = type == 4 || type == 9 ? u32(value) : Cat({u16(value), u16(0)});
    const Bytes tiff = Cat({bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'}, u16(42), u32(8), u16(1),
                            u16(tag), u16(type), u32(1), field, u32(0)});
    return Segment(0xE1, Cat({{'E', 'x', 'i', 'f', 0, 0}, tiff}));
}

const Bytes kStart = {0xFF, 0xD8};
const Bytes kApp0 = Segment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 2, 0, 0, 1, 0, 1, 0, 0});
const Bytes kScan = Segment(0xDA, {0, 1, 2});

}  // namespace

TEST(ExifOrientationTest, TheTagOfTheFirstExifSegment)
{
    const Bytes six = Cat({kStart, Exif(true, 0x0112, 3, 6)});
    struct Case {
        const char* what;
        Bytes data;
        int orientation;
    } cases[] = {
        {"big-endian, right after the start", six, 6},
        {"little-endian, after a JFIF segment", Cat({kStart, kApp0, Exif(false, 0x0112, 3, 8)}), 8},
        {"fill bytes before a marker", Cat({kStart, {0xFF}, Exif(true, 0x0112, 3, 3)}), 3},
        {"no EXIF segment", Cat({kStart, kApp0, kScan}), 1},
        {"EXIF only after the scan", Cat({kStart, kScan, Exif(true, 0x0112, 3, 6)}), 1},
        {"another tag", Cat({kStart, Exif(true, 0x0110, 3, 6)}), 1},
        {"a long, big-endian", Cat({kStart, Exif(true, 0x0112, 4, 6)}), 6},
        {"a long, little-endian", Cat({kStart, Exif(false, 0x0112, 4, 8)}), 8},
        {"a signed long", Cat({kStart, Exif(false, 0x0112, 9, 3)}), 3},
        {"a long out of range", Cat({kStart, Exif(true, 0x0112, 4, 9)}), 1},
        {"neither short nor long", Cat({kStart, Exif(true, 0x0112, 5, 6)}), 1},
        {"a value out of range", Cat({kStart, Exif(true, 0x0112, 3, 9)}), 1},
        {"no JPEG", Cat({{0x89, 'P'}, Exif(true, 0x0112, 3, 6)}), 1},
        {"cut in the directory entry", Bytes(six.begin(), six.end() - 10), 1},
        {"nothing at all", {}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::ExifOrientation(c.data.data(), c.data.size()), c.orientation) << c.what;
}

// A segment's length that claims more than there is, and a directory offset past the end.
TEST(ExifOrientationTest, LengthsAndOffsetsThatPointOutsideAreNotFollowed)
{
    Bytes longer = Cat({kStart, Exif(true, 0x0112, 3, 6)});
    longer[4] = 0x7F;   // the segment's length
    EXPECT_EQ(fw::ExifOrientation(longer.data(), longer.size()), 6);
    longer.resize(longer.size() - 12);
    EXPECT_EQ(fw::ExifOrientation(longer.data(), longer.size()), 1);

    Bytes farOffset = Cat({kStart, Exif(true, 0x0112, 3, 6)});
    farOffset[2 + 4 + 6 + 4 + 3] = 0xF0;   // the directory's offset, its low byte
    EXPECT_EQ(fw::ExifOrientation(farOffset.data(), farOffset.size()), 1);
}
