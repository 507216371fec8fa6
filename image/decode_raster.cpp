// Places the decoded colour indices into the picture's rows, in the file's row order.
#include "image/lzw_decoder.h"

#include <cstddef>

namespace {

// Interlaced images come in four passes: rows 0, 8, 16, ...; 4, 12, ...; 2, 6, ...; 1, 3, ...
constexpr int kPassStart[4] = {0, 4, 2, 1};
constexpr int kPassStep[4] = {8, 8, 4, 2};

struct RowCursor {
    int row = 0;
    int pass = 0;
};

// Moves to the next row to fill; false when the picture is full.
bool NextRow(RowCursor& c, int height, BOOL interlaced)
{
    if (!interlaced) return ++c.row < height;
    c.row += kPassStep[c.pass];
    while (c.row >= height) {
        if (++c.pass == 4) return false;
        c.row = kPassStart[c.pass];
    }
    return true;
}

// The planar table as blue-green-red triples, with a black entry 256 for every index beyond.
void BuildPalette(const unsigned char* table, unsigned char (*palette)[3])
{
    for (int i = 0; i < 256; ++i) {
        palette[i][0] = table[512 + i];
        palette[i][1] = table[256 + i];
        palette[i][2] = table[i];
    }
    palette[256][0] = palette[256][1] = palette[256][2] = 0;
}

LzwState g_decoder;   // one decode at a time; fixed storage, nothing allocated per image

// Most pixels only take the next byte of a string already decoded; that much is done here,
// without a call.
inline int NextIndex(LzwState& s, std::FILE* file)
{
    if (!s.firstCode && s.stackTop > 0) return s.stack[--s.stackTop];
    return LzwNextIndex(s, file, FALSE, s.minCodeSize);
}

}  // namespace

int DecodeRaster(std::FILE* file, unsigned char* buffer, int width, int height,
                 const unsigned char* colourTable, BOOL interlaced)
{
    int minCodeSize = std::fgetc(file);
    if (minCodeSize == EOF) return 0;
    if (LzwNextIndex(g_decoder, file, TRUE, minCodeSize) < 0) return 0;
    if (buffer == nullptr || width <= 0 || height <= 0) return 1;

    unsigned char palette[257][3];
    BuildPalette(colourTable, palette);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    RowCursor cursor;
    unsigned char* out = buffer;
    int x = 0;
    for (;;) {
        int index = NextIndex(g_decoder, file);
        if (index < 0) break;
        const unsigned char* colour = palette[index < 256 ? index : 256];
        out[0] = colour[0];
        out[1] = colour[1];
        out[2] = colour[2];
        out += 3;
        if (++x == width) {
            x = 0;
            if (!NextRow(cursor, height, interlaced)) break;
            out = buffer + static_cast<size_t>(cursor.row) * rowBytes;
        }
    }
    return 1;
}
