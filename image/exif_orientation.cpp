#include "image/exif_orientation.h"

#include "platform/file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fw {

namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;
constexpr uint16_t kLongType = 4;
constexpr uint16_t kSignedLongType = 9;

// A bounded view of the TIFF structure inside the EXIF segment, in its own byte order.
struct Tiff {
    const unsigned char* data;
    size_t size;
    bool bigEndian;

    bool Has(size_t at, size_t bytes) const { return at <= size && bytes <= size - at; }
    uint16_t U16(size_t at) const
    {
        return bigEndian ? uint16_t(data[at] << 8 | data[at + 1])
                         : uint16_t(data[at + 1] << 8 | data[at]);
    }
    uint32_t U32(size_t at) const
    {
        return bigEndian ? uint32_t(U16(at)) << 16 | U16(at + 2)
                         : uint32_t(U16(at + 2)) << 16 | U16(at);
    }
};

// The orientation in the first directory of the TIFF data; 1 when it has none.
int OrientationInTiff(const unsigned char* data, size_t size)
{
    if (size < 8 || (std::memcmp(data, "MM", 2) != 0 && std::memcmp(data, "II", 2) != 0))
        return 1;
    const Tiff tiff = {data, size, data[0] == 'M'};
    if (tiff.U16(2) != 42) return 1;
    const size_t directory = tiff.U32(4);
    if (!tiff.Has(directory, 2)) return 1;
    const int entries = tiff.U16(directory);
    for (int i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + size_t(i) * 12;
        if (!tiff.Has(entry, 12)) return 1;
        if (tiff.U16(entry) != kOrientationTag) continue;
        // The standard stores a SHORT; some writers store a LONG, which other readers accept.
        const uint16_t type = tiff.U16(entry + 2);
        uint32_t value = 0;
        if (type == kShortType)
            value = tiff.U16(entry + 8);
        else if (type == kLongType || type == kSignedLongType)
            value = tiff.U32(entry + 8);
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

}  // namespace

int ExifOrientation(const unsigned char* data, size_t size)
{
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8) return 1;
    size_t at = 2;
    // Segments up to the start of the compressed data: marker, 16-bit length, contents.
    while (at + 4 <= size && data[at] == 0xFF) {
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF) {   // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return 1;
        const size_t length = size_t(data[at + 2]) << 8 | data[at + 3];
        if (length < 2) return 1;
        const unsigned char* contents = data + at + 4;
        const size_t available = size - (at + 4);
        const size_t contentSize = length - 2 < available ? length - 2 : available;
        if (marker == 0xE1 && contentSize >= 6 && std::memcmp(contents, "Exif\0\0", 6) == 0)
            return OrientationInTiff(contents + 6, contentSize - 6);
        at += 2 + length;
    }
    return 1;
}

int FileExifOrientation(const std::string& utf8Path)
{
    std::FILE* file = OpenFileForRead(utf8Path);
    if (!file) return 1;
    std::vector<unsigned char> head(size_t(128) << 10);
    head.resize(std::fread(head.data(), 1, head.size(), file));
    std::fclose(file);
    return ExifOrientation(head.data(), head.size());
}

Placement PlacementFor(int orientation, int64_t sw, int64_t sh)
{
    const int64_t w = KeepsSize(orientation) ? sw : sh;   // upright width
    switch (orientation) {
    case 2: return {sw - 1, -1, w};                 // mirrored left to right
    case 3: return {(sh - 1) * w + sw - 1, -1, -w};  // turned half round
    case 4: return {(sh - 1) * w, 1, -w};           // mirrored top to bottom
    case 5: return {0, w, 1};                       // mirrored along the diagonal
    case 6: return {sh - 1, w, -1};                 // to be turned a quarter clockwise
    case 7: return {(sw - 1) * w + sh - 1, -w, -1}; // mirrored along the other diagonal
    case 8: return {(sw - 1) * w, -w, 1};           // to be turned a quarter anticlockwise
    default: return {0, 1, w};
    }
}

}  // namespace fw
