#include "image/picture_header.h"

#include "platform/file.h"

#include <climits>
#include <cstring>

bool MemoryBytes::Read(uint64_t at, unsigned char* out, size_t count)
{
    if (count > kMaxRead || at > m_size || count > m_size - at) return false;
    std::memcpy(out, m_data + at, count);
    return true;
}

bool FileBytes::Read(uint64_t at, unsigned char* out, size_t count)
{
    if (count > kMaxRead) return false;
    const bool held = at >= m_blockStart && at - m_blockStart <= m_blockSize &&
                      count <= m_blockSize - (at - m_blockStart);
    if (!held) {
        // fseek takes a long, 32 bits on some systems: an offset beyond it is out of reach.
        if (at > uint64_t(LONG_MAX) || std::fseek(m_file, long(at), SEEK_SET) != 0) return false;
        m_blockStart = at;
        m_blockSize = std::fread(m_block, 1, sizeof m_block, m_file);
        if (count > m_blockSize) return false;
    }
    std::memcpy(out, m_block + (at - m_blockStart), count);
    return true;
}

namespace {

// Unsigned fields of 1 to 8 bytes in one byte order. A field that cannot be read reads as 0 and
// fails the whole read, so that a parser reads its fields and asks once.
class Fields {
public:
    Fields(ByteSource& bytes, bool bigEndian) : m_bytes(bytes), m_bigEndian(bigEndian) {}

    uint64_t Get(uint64_t at, size_t size)
    {
        unsigned char raw[ByteSource::kMaxRead];
        if (m_failed || !m_bytes.Read(at, raw, size)) {
            m_failed = true;
            return 0;
        }
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) value = value << 8 | raw[m_bigEndian ? i : size - 1 - i];
        return value;
    }
    bool Failed() const { return m_failed; }

private:
    ByteSource& m_bytes;
    bool m_bigEndian;
    bool m_failed = false;
};

struct Size {
    uint64_t width = 0;
    uint64_t height = 0;
};

Size Checked(const Fields& fields, uint64_t width, uint64_t height)
{
    if (fields.Failed()) return {};
    return {width, height};
}

// Start of frame: every marker from C0 to CF but DHT (C4), JPG (C8) and DAC (CC).
bool FrameHeader(unsigned marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Every step passes at least one byte; a file with no frame header within this many steps is
// refused rather than walked to its end.
constexpr int kMaxJpegSteps = 1 << 16;

// The first frame header's size. Segments are followed by their lengths; stray bytes and fill
// bytes between them are passed over, as decoders do.
Size JpegSize(ByteSource& bytes)
{
    Fields f(bytes, true);
    uint64_t at = 2;   // after the start of image
    for (int step = 0; step < kMaxJpegSteps; ++step) {
        const uint64_t prefix = f.Get(at, 1);
        const unsigned marker = unsigned(f.Get(at + 1, 1));
        if (f.Failed()) return {};
        if (prefix != 0xFF || marker == 0xFF) {   // a stray byte or a fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return {};   // the scan or the end came first
        // Restart markers, TEM and the stuffed 0 stand alone, with no length.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const uint64_t length = f.Get(at + 2, 2);
        if (FrameHeader(marker)) {
            // Length, precision, height, width.
            const uint64_t height = f.Get(at + 5, 2);
            return length < 8 ? Size{} : Checked(f, f.Get(at + 7, 2), height);
        }
        if (f.Failed() || length < 2) return {};
        at += 2 + length;
    }
    return {};
}

Size PngSize(ByteSource& bytes)
{
    Fields f(bytes, true);
    // The first chunk is the 13-byte IHDR: width, height, then the pixel format.
    if (f.Get(8, 4) != 13 || f.Get(12, 4) != 0x49484452) return {};
    const uint64_t width = f.Get(16, 4);
    return Checked(f, width, f.Get(20, 4));
}

Size BmpSize(ByteSource& bytes)
{
    Fields f(bytes, false);
    const uint64_t infoSize = f.Get(14, 4);
    if (infoSize == 12) {   // the oldest info header: 16-bit sizes
        const uint64_t width = f.Get(18, 2);
        return Checked(f, width, f.Get(20, 2));
    }
    if (infoSize < 16) return {};
    // Signed 32-bit sizes; a negative height stores the rows top-first.
    const uint64_t width = f.Get(18, 4);
    const uint64_t height = f.Get(22, 4);
    if (width >> 31) return {};
    return Checked(f, width, height >> 31 ? (~height & 0xFFFFFFFF) + 1 : height);
}

constexpr uint64_t kImageWidthTag = 256;
constexpr uint64_t kImageLengthTag = 257;
// More entries than a classic directory can count are taken as damage, not walked.
constexpr uint64_t kMaxTiffEntries = 0xFFFF;

// A size entry's value, which fits in the entry: SHORT, LONG or BigTIFF's LONG8. The value
// field is 4 or 8 bytes; a shorter value sits at its start in either byte order.
uint64_t TiffSizeValue(Fields& f, uint64_t entry, size_t offsetSize)
{
    const uint64_t value = entry + 4 + offsetSize;   // after tag, type and count
    switch (f.Get(entry + 2, 2)) {
    case 3: return f.Get(value, 2);
    case 4: return f.Get(value, 4);
    case 16: return offsetSize == 8 ? f.Get(value, 8) : 0;
    default: return 0;
    }
}

// The width and length in the first directory, the one the decoder shows. Classic TIFF has
// 4-byte offsets and 12-byte entries, BigTIFF 8-byte offsets and 20-byte entries.
Size TiffSize(ByteSource& bytes)
{
    Fields f(bytes, Fields(bytes, true).Get(0, 1) == 'M');
    const bool big = f.Get(2, 2) == 43;
    if (big && (f.Get(4, 2) != 8 || f.Get(6, 2) != 0)) return {};
    const size_t offsetSize = big ? 8 : 4;
    const size_t countSize = big ? 8 : 2;
    const uint64_t directory = f.Get(big ? 8 : 4, offsetSize);
    const uint64_t entries = f.Get(directory, countSize);
    if (f.Failed() || directory == 0 || entries > kMaxTiffEntries) return {};
    uint64_t width = 0, height = 0;
    for (uint64_t i = 0; i < entries && (width == 0 || height == 0) && !f.Failed(); ++i) {
        const uint64_t entry = directory + countSize + i * (4 + 2 * offsetSize);
        const uint64_t tag = f.Get(entry, 2);
        if (tag == kImageWidthTag) width = TiffSizeValue(f, entry, offsetSize);
        if (tag == kImageLengthTag) height = TiffSizeValue(f, entry, offsetSize);
    }
    return Checked(f, width, height);
}

// A PNG's interlace method follows the size in its IHDR, after bit depth, colour type,
// compression and filter; a BMP's bits a pixel and compression follow the size in an info
// header of 40 bytes or more.
bool RowByRow(PictureKind kind, ByteSource& bytes)
{
    Fields f(bytes, kind == PictureKind::kPng);
    if (kind == PictureKind::kPng) return f.Get(28, 1) == 0 && !f.Failed();
    return kind == PictureKind::kBmp && f.Get(14, 4) >= 40 && f.Get(28, 2) == 24 &&
           f.Get(30, 4) == 0 && !f.Failed();
}

struct Magic {
    PictureKind kind;
    const char* bytes;
    size_t size;
};

const Magic kMagics[] = {
    {PictureKind::kGif, "GIF", 3},
    {PictureKind::kJpeg, "\xFF\xD8\xFF", 3},
    {PictureKind::kPng, "\x89PNG\r\n\x1A\n", 8},
    {PictureKind::kBmp, "BM", 2},
    {PictureKind::kTiff, "II*\0", 4},
    {PictureKind::kTiff, "MM\0*", 4},
    {PictureKind::kTiff, "II+\0", 4},   // BigTIFF
    {PictureKind::kTiff, "MM\0+", 4},
};

PictureKind KindOf(ByteSource& bytes)
{
    for (const Magic& magic : kMagics) {
        unsigned char first[ByteSource::kMaxRead];
        if (bytes.Read(0, first, magic.size) && std::memcmp(first, magic.bytes, magic.size) == 0)
            return magic.kind;
    }
    return PictureKind::kNone;
}

}  // namespace

DeclaredPicture ReadPictureHeader(ByteSource& bytes)
{
    DeclaredPicture picture;
    picture.kind = KindOf(bytes);
    Size size;
    switch (picture.kind) {
    case PictureKind::kJpeg: size = JpegSize(bytes); break;
    case PictureKind::kPng: size = PngSize(bytes); break;
    case PictureKind::kBmp: size = BmpSize(bytes); break;
    case PictureKind::kTiff: size = TiffSize(bytes); break;
    case PictureKind::kGif:
    case PictureKind::kNone: break;
    }
    if (size.width != 0 && size.height != 0) {
        picture.width = size.width;
        picture.height = size.height;
    }
    picture.rowByRow = picture.width != 0 && RowByRow(picture.kind, bytes);
    return picture;
}

bool ReadFileHeader(const std::string& utf8Path, DeclaredPicture& declared)
{
    std::FILE* file = fw::OpenFileForRead(utf8Path);
    if (!file) return false;
    FileBytes bytes(file);
    declared = ReadPictureHeader(bytes);
    std::fclose(file);
    return true;
}
