#include "effects/tessell_chunk.h"

#include "image/pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>   // SSE2, which every x86-64 processor has

namespace tessell {
namespace {

// The chunk in hand. One set serves every pass: no message is let through inside a chunk, so a
// show that a message starts runs its passes between two chunks of this one. Each block
// column's samples, and colours, lie row after row, the columns one after another; the padding
// takes the loads of eight and the stores of four that run past the last one.
uint32_t g_samples[kSamplesPerChunk + 8];
uint32_t g_colours[kSamplesPerChunk + 8];
// A bit per block column and row of the chunk: a run starts there, above the chunk's first
// row; and the number of such starts on each row.
uint64_t g_starts[kRowsPerChunk + kSamplesPerChunk / 64 + 1];
int g_startsOnRow[kRowsPerChunk];

// A run that has gone on this many rows is searched eight rows at a time.
const int kRowsBeforeSearch = 4;
// Rows the gather asks memory for ahead of the row it reads.
const int kPrefetchRows = 8;

// Whether the sample strays more than the threshold from the run colour in any byte; without
// branches, since on a detailed picture they go either way.
bool BreaksRun(uint32_t sample, uint32_t run, int threshold)
{
    const int blue = (int)(sample & 0xFF) - (int)(run & 0xFF);
    const int green = (int)((sample >> 8) & 0xFF) - (int)((run >> 8) & 0xFF);
    const int red = (int)(sample >> 16) - (int)(run >> 16);
    return (std::abs(blue) > threshold) | (std::abs(green) > threshold) |
           (std::abs(red) > threshold);
}

// The first of the samples from i on, before n, that breaks the run, or n: BreaksRun on eight
// samples at once, as saturated differences each way. May read seven samples past n.
int FirstBreak(const uint32_t* samples, int i, int n, uint32_t run, int threshold)
{
    const __m128i colour = _mm_set1_epi32((int)run);
    const __m128i limit = _mm_set1_epi8((char)threshold);
    const __m128i zero = _mm_setzero_si128();
    for (; i < n; i += 8) {
        unsigned within = 0;
        for (int half = 0; half < 2; ++half) {
            const __m128i s = _mm_loadu_si128((const __m128i*)(samples + i + 4 * half));
            const __m128i d = _mm_or_si128(_mm_subs_epu8(s, colour), _mm_subs_epu8(colour, s));
            const __m128i over = _mm_subs_epu8(d, limit);
            within |= (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(over, zero)) << (16 * half);
        }
        if (within != 0xFFFFFFFFu)
            return std::min(n, i + __builtin_ctz(~within) / 4);
    }
    return n;
}

// The colour of every row of one block column of the chunk, and the rows where runs start.
// A row is tested against the colour the run had before it (a row that starts a run cannot
// break it), so that each row waits on the last test only, not on its own choice of colour.
void RunColumn(const uint32_t* samples, uint32_t* colours, int rows, int column, int words,
               int threshold, Run& run)
{
    uint32_t colour = run.colour;
    bool startsNext = run.startsNext;
    int quiet = 0;   // rows since the run last started or broke
    for (int i = 0; i < rows;) {
        if (quiet >= kRowsBeforeSearch) {
            const int k = FirstBreak(samples, i, rows, colour, threshold);
            const __m128i c = _mm_set1_epi32((int)colour);
            for (; i < k; i += 4)   // up to three colours too many, written over next
                _mm_storeu_si128((__m128i*)(colours + i), c);
            i = k;
            quiet = 0;
            if (i == rows)
                break;
        }
        const uint32_t s = samples[i];
        const bool breaks = BreaksRun(s, colour, threshold);
        if (startsNext && i > 0) {
            g_starts[(size_t)i * words + column / 64] |= 1ull << (column % 64);
            ++g_startsOnRow[i];
        }
        colour = startsNext ? s : colour;
        colours[i] = colour;
        // The breaking row keeps the old colour; the next row starts afresh.
        startsNext = !startsNext & breaks;
        quiet = startsNext ? 0 : quiet + 1;
        ++i;
    }
    run = {colour, startsNext};
}

// Each block column's samples (its left pixel on each row) as b | g << 8 | r << 16, a column's
// rows one after another. Read four bytes at a time, but the frame's last row in three, so that
// no read passes the end of the image.
void GatherSamples(const Frame& f, const Chunk& chunk)
{
    const size_t rowBytes = (size_t)f.width * 3, step = (size_t)f.block * 3;
    for (int i = 0; i < chunk.rows; ++i) {
        const int y = chunk.firstRow + i;
        const unsigned char* p = f.image + (size_t)y * rowBytes + (size_t)chunk.firstColumn * step;
        uint32_t* out = g_samples + i;
        const bool last = y == f.height - 1;
        const bool prefetch = y + kPrefetchRows < f.height;
        for (int j = 0; j < chunk.columns; ++j, p += step, out += chunk.rows) {
            if (prefetch)
                _mm_prefetch((const char*)(p + kPrefetchRows * rowBytes), _MM_HINT_T0);
            uint32_t v;
            if (last) {
                v = PixelColour(p);
            } else {
                std::memcpy(&v, p, 4);
                v &= 0xFFFFFF;
            }
            *out = v;
        }
    }
}

// Paints pixels of colour c (bytes b | g << 8 | r << 16) from out on: 8 pixels at a time as
// three 8-byte words, each starting one byte further into the pixel than the last (kept in
// registers: a 16-byte load of words just stored would wait for the stores), the rest with one
// 4-byte store a pixel, each store's fourth byte overwritten by the next, and the last pixel
// with three, as the pixel after it belongs to another block or row. Little-endian, as every
// target is.
void FillPixels(unsigned char* out, size_t pixels, uint32_t c)
{
    const size_t n = pixels * 3;
    size_t o = 0;
    if (n >= 24) {
        const uint64_t thrice = 1 | 1ull << 24 | 1ull << 48;   // c, c, and the first 2 bytes of c
        const uint64_t word0 = c * thrice;
        const uint64_t word1 = ((c >> 16) | ((c << 8) & 0xFFFF00u)) * thrice;
        const uint64_t word2 = ((c >> 8) | ((c << 16) & 0xFF0000u)) * thrice;
        for (; n - o >= 24; o += 24) {
            std::memcpy(out + o, &word0, 8);
            std::memcpy(out + o + 8, &word1, 8);
            std::memcpy(out + o + 16, &word2, 8);
        }
    }
    if (o == n)
        return;
    for (; o + 3 < n; o += 3)
        std::memcpy(out + o, &c, 4);
    std::memcpy(out + o, &c, 3);
}

// Paints row i of the chunk at out: every block anew, or, when few runs start on it, a copy
// of the row below with those blocks painted over.
void PaintRow(const Frame& f, const Chunk& chunk, int i, int words, unsigned char* out)
{
    const int64_t left = chunk.firstColumn * f.block;
    const size_t blockBytes = (size_t)f.block * 3;
    auto paintBlock = [&](int j) {
        const int64_t x = left + j * f.block;
        const size_t pixels = (size_t)(std::min<int64_t>(x + f.block, f.width) - x);
        FillPixels(out + j * blockBytes, pixels, g_colours[(size_t)j * chunk.rows + i]);
    };
    uint64_t* starts = g_starts + (size_t)i * words;
    const int started = g_startsOnRow[i];
    g_startsOnRow[i] = 0;
    if (i == 0 || started * 4 > chunk.columns) {
        for (int j = 0; j < chunk.columns; ++j)
            paintBlock(j);
        std::fill(starts, starts + words, 0);
        return;
    }
    const int64_t right = std::min<int64_t>(f.width, left + chunk.columns * f.block);
    std::memcpy(out, out - (size_t)f.width * 3, (size_t)(right - left) * 3);
    for (int k = 0; k < words; ++k) {
        for (uint64_t bits = starts[k]; bits != 0; bits &= bits - 1)
            paintBlock(k * 64 + __builtin_ctzll(bits));
        starts[k] = 0;
    }
}

}  // namespace

void PaintChunk(const Frame& f, const Chunk& chunk, Run& run)
{
    GatherSamples(f, chunk);
    const int words = (chunk.columns + 63) / 64;
    for (int j = 0; j < chunk.columns; ++j) {
        const size_t o = (size_t)j * chunk.rows;
        RunColumn(g_samples + o, g_colours + o, chunk.rows, j, words, f.threshold, run);
    }
    const size_t rowBytes = (size_t)f.width * 3;
    unsigned char* out = f.work + (size_t)chunk.firstRow * rowBytes +
                         (size_t)(chunk.firstColumn * f.block) * 3;
    for (int i = 0; i < chunk.rows; ++i, out += rowBytes)
        PaintRow(f, chunk, i, words, out);
}

}  // namespace tessell
