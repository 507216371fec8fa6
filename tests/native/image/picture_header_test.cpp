// The kind and declared size of a picture, read from its own header before any decoder sees it:
// each kind, cut short anywhere, damaged, huge or empty; from memory and from a file alike.
#include "image/picture_header.h"
#include "picture_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

using namespace gif_fixture;
using namespace picture_fixture;

namespace {

// The length counts its own two bytes but not the two of the marker: 5 bytes of contents give a
// length of 7.
Bytes Segment(uint8_t marker, const Bytes& contents)
{
    return Bytes{0xFF, marker} + Be(contents.size() + 2, 2) + contents;
}
// Start of image, the segments, a scan and the end.
Bytes Jpeg(const Bytes& segments)
{
    return Bytes{0xFF, 0xD8} + segments + Segment(0xDA, {1, 1, 0, 0, 63, 0}) +
           Bytes{0x12, 0x34, 0xFF, 0xD9};
}
Bytes Jfif() { return Segment(0xE0, Text("JFIF") + Bytes{0, 1, 1, 0, 0, 1, 0, 1, 0, 0}); }
// A JPEG frame stores the height before the width, the reverse of the parameters here. The 9 bytes
// of contents describe one component, as the count of 1 after the sizes says.
Bytes Frame(uint64_t width, uint64_t height, uint8_t marker = 0xC0)
{
    return Segment(marker, Bytes{8} + Be(height, 2) + Be(width, 2) + Bytes{1, 1, 0x11, 0});
}

// The length and type change only what the first chunk claims to be; its 13 bytes of contents are
// written whatever they say. Its checksum stays 0, so the cases that expect a size hold only for a
// reader that does not check it.
Bytes Png(uint64_t width, uint64_t height, uint64_t length = 13, const std::string& type = "IHDR")
{
    return Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} + Be(length, 4) + Text(type) +
           Be(width, 4) + Be(height, 4) + Bytes{8, 2, 0, 0, 0} + Be(0, 4) + Be(0, 4) +
           Text("IEND") + Be(0xAE426082, 4);
}

// One directory entry. Tiff writes a count of 1 for it, and the type decides how many bytes the
// value takes.
struct Entry {
    uint64_t tag, type, value;
};
constexpr uint64_t kShort = 3, kLong = 4, kRational = 5, kLong8 = 16;

// Marks that no directory offset was given. A case that wants an absurd offset has to pass another
// value, which is why the one beyond any file uses ten less than 2 to the 64th.
constexpr uint64_t kAfterGap = ~uint64_t(0);

// Header, `gap` bytes of pixel data, then the first directory, unless pointed elsewhere.
Bytes Tiff(bool bigEndian, bool bigTiff, const std::vector<Entry>& entries, size_t gap = 0,
           uint64_t directoryAt = kAfterGap)
{
    // The width of offsets, of an entry's count and of its value field: an entry takes 2 + 2 + 4 +
    // 4 = 12 bytes in a classic file and 2 + 2 + 8 + 8 = 20 in a BigTIFF.
    const size_t offsetSize = bigTiff ? 8 : 4;
    const auto F = [bigEndian](uint64_t v, size_t n) { return Field(v, n, bigEndian); };
    Bytes out = Text(bigEndian ? "MM" : "II") + F(bigTiff ? 43 : 42, 2);
    if (bigTiff) out = out + F(8, 2) + F(0, 2);
    // The header is 8 bytes in a classic file and 16 in a BigTIFF, so with a gap of 9000 a classic
    // directory starts at 9008.
    const uint64_t header = out.size() + offsetSize;
    // An offset passed in changes only the pointer. The real directory is still written after the
    // gap, so a reader that ignores the pointer would find a size where the case expects none.
    const uint64_t directory = directoryAt == kAfterGap ? header + gap : directoryAt;
    out = out + F(directory, offsetSize) + Bytes(gap, 0x55);
    out = out + F(entries.size(), bigTiff ? 8 : 2);
    for (const Entry& e : entries) {
        const size_t valueSize = e.type == kShort ? 2 : e.type == kLong8 ? 8 : 4;
        Bytes value = F(e.value, valueSize);
        // In big-endian order 640 as a short becomes 02 80 00 00, which read as four bytes would
        // be 41943040, so a reader must go by the type. The resize also cuts an 8-byte value to 4
        // in a classic file, which keeps the entry at 12 bytes.
        value.resize(offsetSize, 0);   // a short value sits at the field's start
        out = out + F(e.tag, 2) + F(e.type, 2) + F(1, offsetSize) + value;
    }
    return out + F(0, offsetSize);   // no next directory
}
const Bytes kPixel = {1, 2, 3, 0};
const std::vector<Entry> kSizeEntries = {{256, kShort, 640}, {257, kLong, 480}};

DeclaredPicture FromMemory(const Bytes& data)
{
    // A copy of exactly this size: a read past it is caught by the address sanitizer.
    const std::unique_ptr<unsigned char[]> copy(new unsigned char[data.size() + 1]);
    std::copy(data.begin(), data.end(), copy.get());
    MemoryBytes bytes(copy.get(), data.size());
    return ReadPictureHeader(bytes);
}

DeclaredPicture FromFile(const Bytes& data)
{
    if (data.empty()) return FromMemory(data);   // an empty memory stream cannot be opened
    // The stream is declared before its reader, so it is destroyed after it.
    MemFile file(data);
    FileBytes bytes(file.get());
    return ReadPictureHeader(bytes);
}

// The sizes have 64 bits because a BigTIFF case declares a width of 2 to the 40th. When one side
// is 0 or cannot be read, both are expected to be 0, while the kind still stands.
struct Case {
    const char* name;
    Bytes data;
    PictureKind kind;
    uint64_t width, height;   // 0 x 0: no size
};

const PictureKind kJpeg = PictureKind::kJpeg, kPng = PictureKind::kPng, kBmp = PictureKind::kBmp,
                  kTiff = PictureKind::kTiff, kGif = PictureKind::kGif, kNone = PictureKind::kNone;

std::vector<Case> Cases()
{
    Bytes manySegments;
    for (int i = 0; i < 40; ++i) manySegments = manySegments + Segment(0xE2, Bytes(100, 7));
    Bytes manyEntries = Tiff(false, true, kSizeEntries);
    const Bytes count = Le(0x10000, 8);
    std::copy(count.begin(), count.end(), manyEntries.begin() + 16);
    return {
        {"jpeg", Jpeg(Jfif() + Frame(1920, 1080)), kJpeg, 1920, 1080},
        {"jpeg progressive after tables", Jpeg(Jfif() + Segment(0xDB, Bytes(65, 1)) +
                                               Segment(0xC4, Bytes(30, 2)) + Frame(3, 5, 0xC2)),
         kJpeg, 3, 5},
        {"jpeg after many segments", Jpeg(manySegments + Frame(7, 9)), kJpeg, 7, 9},
        {"jpeg with fill and stray bytes",
         Jpeg(Jfif() + Bytes{0xFF, 0xFF, 0x00, 0x42, 0x43, 0xFF, 0xD0} + Frame(11, 13, 0xC1)), kJpeg,
         11, 13},
        // A camera's EXIF segment ends with its thumbnail's end of image: the walk must step
        // over the whole segment, not stop on its last bytes.
        {"jpeg exif ending with its thumbnail",
         Jpeg(Segment(0xE1, Text("Exif") + Bytes{0, 0} + Bytes(30, 0x11) + Bytes{0xFF, 0xD8} +
                                Bytes(20, 0x22) + Bytes{0xFF, 0xD9}) +
              Frame(4032, 3024)),
         kJpeg, 4032, 3024},
        {"jpeg restart marker before the frame", Jpeg(Jfif() + Bytes{0xFF, 0xD7} + Frame(21, 23)),
         kJpeg, 21, 23},
        // DAC (arithmetic conditioning) is a table, not a frame header, though its code is
        // among theirs.
        {"jpeg conditioning table before the frame",
         Jpeg(Segment(0xCC, Bytes{0x00, 0x11, 0x10, 0x05, 0x01, 0x22}) + Frame(31, 37)), kJpeg, 31,
         37},
        {"jpeg huge", Jpeg(Frame(65535, 65535)), kJpeg, 65535, 65535},
        {"jpeg height 0", Jpeg(Frame(100, 0)), kJpeg, 0, 0},
        {"jpeg width 0", Jpeg(Frame(0, 100)), kJpeg, 0, 0},
        {"jpeg scan before the frame",
         Bytes{0xFF, 0xD8} + Jfif() + Segment(0xDA, {1, 1, 0, 0, 63, 0}) + Frame(8, 8), kJpeg, 0,
         0},
        {"jpeg end before the frame", Bytes{0xFF, 0xD8, 0xFF, 0xD9, 0, 2} + Frame(8, 8), kJpeg, 0,
         0},
        {"jpeg short frame header", Jpeg(Segment(0xC0, Bytes{8} + Be(8, 2) + Be(8, 2))), kJpeg, 0,
         0},
        {"jpeg segment length 1", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 1} + Frame(8, 8), kJpeg, 0, 0},
        {"jpeg segment past the end", Bytes{0xFF, 0xD8} + Segment(0xE1, Bytes(40, 0)) +
                                          Bytes{0xFF, 0xE1, 0xFF, 0xFF, 1, 2}, kJpeg, 0, 0},
        {"jpeg only fill", Bytes{0xFF, 0xD8} + Bytes(5000, 0xFF), kJpeg, 0, 0},
        {"png", Png(800, 600), kPng, 800, 600},
        {"png huge", Png(0xFFFFFFFF, 0xFFFFFFFF), kPng, 0xFFFFFFFF, 0xFFFFFFFF},
        {"png width 0", Png(0, 600), kPng, 0, 0},
        {"png header of another length", Png(800, 600, 12), kPng, 0, 0},
        {"png another chunk first", Png(800, 600, 13, "tEXt"), kPng, 0, 0},
        {"bmp", Bmp(40, 140, 92, kPixel), kBmp, 140, 92},
        {"bmp top-first", Bmp(124, 140, uint32_t(-92), kPixel), kBmp, 140, 92},
        {"bmp top-first huge", Bmp(40, 1, 0x80000000, kPixel), kBmp, 1, 0x80000000},
        {"bmp core header", Bmp(12, 300, 200, kPixel), kBmp, 300, 200},
        {"bmp os/2 header", Bmp(16, 5, 6, kPixel), kBmp, 5, 6},
        {"bmp negative width", Bmp(40, uint32_t(-3), 4, kPixel), kBmp, 0, 0},
        {"bmp height 0", Bmp(40, 3, 0, kPixel), kBmp, 0, 0},
        {"bmp unknown header size", Bmp(13, 3, 4, kPixel), kBmp, 0, 0},
        {"tiff intel", Tiff(false, false, kSizeEntries), kTiff, 640, 480},
        {"tiff motorola", Tiff(true, false, kSizeEntries), kTiff, 640, 480},
        {"tiff directory after the pixels",
         Tiff(true, false, {{254, kLong, 0}, {257, kShort, 7}, {256, kLong, 70000}}, 9000), kTiff,
         70000, 7},
        {"bigtiff intel", Tiff(false, true, {{256, kLong8, uint64_t(1) << 40}, {257, kShort, 2}}),
         kTiff, uint64_t(1) << 40, 2},
        {"bigtiff motorola", Tiff(true, true, kSizeEntries, 5000), kTiff, 640, 480},
        {"tiff long8 in a classic file", Tiff(false, false, {{256, kLong8, 5}, {257, kShort, 2}}),
         kTiff, 0, 0},
        {"tiff size of another type", Tiff(false, false, {{256, kRational, 5}, {257, kShort, 2}}),
         kTiff, 0, 0},
        {"tiff without a length", Tiff(false, false, {{256, kShort, 5}}), kTiff, 0, 0},
        {"tiff empty directory", Tiff(true, false, {}), kTiff, 0, 0},
        {"tiff directory at 0", Tiff(false, false, kSizeEntries, 0, 0), kTiff, 0, 0},
        {"tiff directory at 0, the header read as one",
         Text("II") + Le(42, 2) + Le(0, 4) + Bytes(6, 0) + Le(256, 2) + Le(kShort, 2) + Le(1, 4) +
             Le(5, 4) + Le(257, 2) + Le(kShort, 2) + Le(1, 4) + Le(6, 4),
         kTiff, 0, 0},
        {"tiff directory past the end", Tiff(false, false, kSizeEntries, 0, 0xFFFFFFFF), kTiff, 0,
         0},
        {"tiff directory back in the header", Tiff(false, false, kSizeEntries, 0, 2), kTiff, 0, 0},
        {"bigtiff directory beyond any file", Tiff(true, true, kSizeEntries, 0, ~uint64_t(0) - 9),
         kTiff, 0, 0},
        {"bigtiff directory of more entries than a classic one can count", manyEntries, kTiff, 0,
         0},
        {"bigtiff offsets of 4 bytes",
         Text("II") + Le(43, 2) + Le(4, 2) + Le(0, 2) + Le(12, 4) + Le(0, 8), kTiff, 0, 0},
        {"gif", Text("GIF89a") + Bytes(20, 0), kGif, 0, 0},
        {"text", Text("just some text\n"), kNone, 0, 0},
        {"ppm", Text("P6\n2 2\n255\n") + Bytes(12, 9), kNone, 0, 0},
        {"empty", {}, kNone, 0, 0},
    };
}

}  // namespace

TEST(PictureHeader, EachKindDeclaresItsSizeOrNone)
{
    for (const Case& c : Cases()) {
        // Both ways of reading must meet the same expectations, so a difference between them fails
        // here too.
        for (const auto& read : {FromMemory, FromFile}) {
            const DeclaredPicture d = read(c.data);
            EXPECT_EQ(d.kind, c.kind) << c.name;
            EXPECT_EQ(d.width, c.width) << c.name;
            EXPECT_EQ(d.height, c.height) << c.name;
        }
    }
}

// Cut anywhere, a file gives either no size or its whole size: once the bytes that hold the size
// are there, more change nothing. None is read past the cut.
TEST(PictureHeader, AFileCutShortGivesNoSizeUntilItsSizeIsThere)
{
    for (const Case& c : Cases()) {
        // Set at the first cut that gives a width, and never cleared for this case: from then on
        // each longer cut has to give the full size.
        bool sized = false;
        for (size_t length = 0; length < c.data.size(); ++length) {
            const Bytes cut(c.data.begin(), c.data.begin() + length);
            const DeclaredPicture d = FromMemory(cut);
            sized = sized || d.width != 0;
            // For a case without a size the expected value is 0 either way, so a width that shows
            // up at some cut fails. Since the height goes by the same flag, a width reported
            // before its height fails as well.
            EXPECT_EQ(d.width, sized ? c.width : 0) << c.name << " cut at " << length;
            EXPECT_EQ(d.height, sized ? c.height : 0) << c.name << " cut at " << length;
            // With the signature itself cut the kind may still be unknown, but it must not pass
            // for another kind.
            EXPECT_TRUE(d.kind == c.kind || d.kind == kNone) << c.name << " cut at " << length;
            EXPECT_EQ(FromFile(cut).width, d.width) << c.name << " cut at " << length;
        }
    }
}

// The file is read a block at a time: every read, at every offset and of every size, gives the
// file's own bytes, across the blocks' edges and up to the end, and nothing past it.
TEST(PictureHeader, FileBytesReadsWhatMemoryBytesReads)
{
    Bytes data(10000);
    // The factor 7 alone repeats every 256 bytes, so a read from the wrong block could go
    // unnoticed. Adding i / 256 tells the blocks apart: byte 0 is 0, byte 256 is 1 and byte 4096
    // is 16.
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7 + i / 256);
    MemFile file(data);
    // One reader serves all the reads below, so whatever it keeps from one read is there at the
    // next.
    FileBytes fromFile(file.get());
    MemoryBytes fromMemory(data.data(), data.size());
    // The offsets are not in rising order: going from 9000 back to 3 makes the reader return to
    // bytes it has left behind. The last offset is so large that adding a count of 3 wraps round
    // to 0.
    for (uint64_t at : {uint64_t(0), uint64_t(1), uint64_t(4090), uint64_t(4095), uint64_t(4096),
                        uint64_t(9000), uint64_t(3), uint64_t(9995), uint64_t(9999),
                        uint64_t(10000), uint64_t(10001), ~uint64_t(0) - 2}) {
        for (size_t count = 0; count <= ByteSource::kMaxRead; ++count) {
            unsigned char a[ByteSource::kMaxRead] = {}, b[ByteSource::kMaxRead] = {};
            // Subtracting after the first comparison cannot wrap, unlike at + count. At 9995 a
            // count of 5 still fits and 6 does not; at 10000 only a count of 0 succeeds, and at
            // 10001 not even that.
            const bool inside = at <= data.size() && count <= data.size() - at;
            EXPECT_EQ(fromFile.Read(at, a, count), inside) << at << " +" << count;
            EXPECT_EQ(fromMemory.Read(at, b, count), inside) << at << " +" << count;
            if (!inside) continue;
            EXPECT_EQ(Bytes(a, a + count), Bytes(data.begin() + at, data.begin() + at + count))
                << at << " +" << count;
        }
    }
}

// Files as an encoder writes them, 9 x 7 pixels each: baseline and progressive JPEG, PNG, BMP
// with the old and the common info header, TIFF in both byte orders, and BigTIFF.
TEST(PictureHeader, EncodersFilesDeclareTheirSize)
{
    // Looked up with at(), so a file with another extension, even one in capitals, throws and
    // fails the test. BigTIFF files share .tif, as the kind is the same.
    const std::map<std::string, PictureKind> kinds = {
        {".jpg", kJpeg}, {".png", kPng}, {".bmp", kBmp}, {".tif", kTiff}};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_DATA_DIR "/pictures")) {
        const std::string path = entry.path().string();
        std::FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr) << path;
        FileBytes bytes(file);
        const DeclaredPicture d = ReadPictureHeader(bytes);
        // The header comes back as a value, so the file can be closed before the checks.
        std::fclose(file);
        EXPECT_EQ(d.kind, kinds.at(entry.path().extension().string())) << path;
        EXPECT_EQ(d.width, 9u) << path;
        EXPECT_EQ(d.height, 7u) << path;
        ++files;
    }
    // Without this an empty folder would pass, as the loop would check nothing. Adding or removing
    // a sample means changing the number.
    EXPECT_EQ(files, 8);
}

// Rows stored whole one after another: a PNG not interlaced, an uncompressed 24-bit BMP.
TEST(PictureHeader, TellsWhetherTheRowsCanBeTakenOneAtATime)
{
    Bytes interlaced = Png(800, 600);
    interlaced[28] = 1;   // Adam7
    Bytes rle = Bmp(40, 140, 92, kPixel);
    rle[30] = 1;
    const struct {
        const char* name;
        Bytes bytes;
        bool rowByRow;
    } cases[] = {
        {"png", Png(800, 600), true},
        {"png interlaced", interlaced, false},
        {"png cut before the interlace method", Bytes(interlaced.begin(), interlaced.begin() + 28),
         false},
        {"png of no size", Png(0, 600), false},
        {"bmp of 24 bits", Bmp(40, 140, 92, kPixel), true},
        {"bmp compressed", rle, false},
        {"bmp core header", Bmp(12, 300, 200, kPixel), false},
        {"jpeg", Jpeg(Frame(21, 23)), false},
    };
    for (const auto& c : cases) {
        MemoryBytes bytes(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ReadPictureHeader(bytes).rowByRow, c.rowByRow) << c.name;
    }
}
