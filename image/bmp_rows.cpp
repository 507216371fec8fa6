/*
 * Reads a 24-bit BMP's header into a Layout, then feeds its rows, top first, to a RowShrink that
 * was given the caller's output buffer. One row buffer is all that is allocated here for pixels.
 * The helpers return null for success or a sentence saying what failed, which ReadBmpShrunk turns
 * into its result and reason.
 */
#include "image/bmp_rows.h"

#include "image/row_shrink.h"
#include "platform/file.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

namespace {

// Little-endian, built from the highest byte down: bytes 10 02 (hex) give 0x02, then 0x0210 = 528.
// At most 4 bytes fit the result.
uint32_t Le(const unsigned char* p, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

// Where the rows are: a 4-byte-aligned stride apart from pixelsAt, the bottom one first unless
// the height is negative.
struct Layout {
    uint64_t pixelsAt = 0;
    uint64_t stride = 0;
    int width = 0;
    int height = 0;
    bool topFirst = false;
};

// The file header and the first fields of an info header of 40 bytes or more.
const char* ReadLayout(std::FILE* file, Layout& layout)
{
    unsigned char h[34];
    if (std::fread(h, 1, sizeof h, file) != sizeof h || h[0] != 'B' || h[1] != 'M' ||
        Le(h + 14, 4) < 40 || Le(h + 28, 2) != 24 || Le(h + 30, 4) != 0)
        return "It is no uncompressed BMP of 24 bits a pixel.";
    const int32_t width = int32_t(Le(h + 18, 4)), height = int32_t(Le(h + 22, 4));
    // INT32_MIN has no positive counterpart in an int, so negating it below would overflow.
    if (width <= 0 || height == 0 || height == INT32_MIN) return "Its size is damaged.";
    layout.pixelsAt = Le(h + 10, 4);
    // Rounded up to a multiple of 4: width 5 has 15 bytes, (15 + 3) / 4 * 4 = 16. In 64 bits, no
    // positive width overflows.
    layout.stride = (uint64_t(width) * 3 + 3) / 4 * 4;
    if (uint64_t(size_t(layout.stride)) != layout.stride) return "Its rows are too long.";
    layout.width = width;
    layout.topFirst = height < 0;
    layout.height = layout.topFirst ? -height : height;
    return nullptr;
}

// Rows top first: a bottom-up file is read from its last row back.
const char* ShrinkRows(std::FILE* file, const Layout& layout, fw::RowShrink& shrink)
{
    const size_t stride = size_t(layout.stride);
    std::unique_ptr<unsigned char[]> row(new (std::nothrow) unsigned char[stride]);
    if (!row) return "There is not enough memory to shrink it.";
    for (int y = 0; y < layout.height; ++y) {
        const uint64_t fileRow = uint64_t(layout.topFirst ? y : layout.height - 1 - y);
        // Top-first rows follow one another, so one seek serves them all; bottom-up, each read
        // ends past the row wanted next.
        const bool seek = y == 0 || !layout.topFirst;
        if ((seek && !fw::SeekFile(file, layout.pixelsAt + fileRow * layout.stride)) ||
            std::fread(row.get(), 1, stride, file) != stride)
            return "The pixel data is cut short.";
        shrink.AddRow(row.get());
    }
    return nullptr;
}

const char* ReadShrunk(std::FILE* file, unsigned char* out, int width, int height)
{
    Layout layout;
    if (const char* why = ReadLayout(file, layout)) return why;
    fw::RowShrink shrink;
    if (!shrink.Start(layout.width, layout.height, width, height, out, size_t(width) * 3))
        return "It cannot be shrunk to that size.";
    return ShrinkRows(file, layout, shrink);
}

}  // namespace

bool ReadBmpShrunk(const std::string& utf8Path, unsigned char* out, int width, int height,
                   std::string& reason)
{
    std::FILE* file = fw::OpenFileForRead(utf8Path);
    if (!file) {
        reason = "The file cannot be opened.";
        return false;
    }
    const char* why = ReadShrunk(file, out, width, height);
    std::fclose(file);
    // On success the caller's reason is left as it was.
    if (why) reason = why;
    return !why;
}
