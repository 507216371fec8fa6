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

// Where the next pixel goes.
struct Placement {
    unsigned char* buffer;
    int width;
    int height;
    BOOL interlaced;
    RowCursor cursor;
    int x = 0;
    unsigned char* out;
};

// Moves on by n pixels of the current row, to the next row when it is full; false when the
// picture is full.
bool Advance(Placement& p, int n)
{
    p.x += n;
    p.out += 3 * n;
    if (p.x < p.width) return true;
    p.x = 0;
    if (!NextRow(p.cursor, p.height, p.interlaced)) return false;
    p.out = p.buffer + static_cast<size_t>(p.cursor.row) * p.width * 3;
    return true;
}

void PutPixel(unsigned char* out, const unsigned char* colour)
{
    out[0] = colour[0];
    out[1] = colour[1];
    out[2] = colour[2];
}

// Places as much of the decoded string still waiting on the stack as fits in room pixels, in
// the order LzwNextIndex would hand it out, without a call per pixel; gives the count placed.
int PlaceWaiting(LzwState& s, unsigned char* out, int room, const unsigned char (*palette)[3])
{
    const int n = s.stackTop < room ? s.stackTop : room;
    const uint8_t* top = s.stack + s.stackTop;
    for (int i = 1; i <= n; ++i, out += 3) PutPixel(out, palette[top[-i]]);
    s.stackTop -= n;
    return n;
}

// Places the string of one code; false when the picture is full.
bool PlaceString(Placement& p, int index, const unsigned char (*palette)[3])
{
    PutPixel(p.out, palette[index < 256 ? index : 256]);
    // Most strings fit in what is left of the row: one move on for the whole string.
    if (g_decoder.stackTop < p.width - p.x - 1) {
        const int n = PlaceWaiting(g_decoder, p.out + 3, g_decoder.stackTop, palette);
        p.x += n + 1;
        p.out += 3 * (n + 1);
        return true;
    }
    if (!Advance(p, 1)) return false;
    while (g_decoder.stackTop > 0) {
        if (!Advance(p, PlaceWaiting(g_decoder, p.out, p.width - p.x, palette))) return false;
    }
    return true;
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
    Placement placement{buffer, width, height, interlaced, RowCursor(), 0, buffer};
    for (;;) {
        const int index = LzwNextIndex(g_decoder, file, FALSE, minCodeSize);
        if (index < 0 || !PlaceString(placement, index, palette)) break;
    }
    return 1;
}
