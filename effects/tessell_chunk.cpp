#include "effects/tessell_chunk.h"

#include "effects/tessell_runs.h"
#include "image/pixels.h"
#include "image/tessell_paint.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <emmintrin.h>   // SSE2, which every x86-64 processor has

namespace tessell {
namespace {

// The chunk in hand. One set serves every pass: no message is let through inside a chunk, so a
// show that a message starts runs its passes between two chunks of this one.
uint32_t g_samples[kScratch];
uint32_t g_colours[kScratch];
uint64_t g_starts[kStartWords];
uint16_t g_guessed[kGuessWords];
int g_startsOnRow[kRowsPerChunk];
// The block columns that change colour on the row being painted.
int g_changed[kSamplesPerChunk / 4 + 8];   // a quarter of the columns, and a register's more
// The row being painted.
unsigned char g_row[65535 * 3];

// Rows the gather asks memory for ahead of the rows it reads.
const int kPrefetchRows = 8;

// Guessing pays where runs are short: there guess and truth soon start a run on the same row.
// Where they are long the two may never meet, and the guess is work thrown away.
bool g_guessing = true;

// Each block column's samples (its left pixel on each row) as b | g << 8 | r << 16. Read four
// bytes at a time, but the frame's last row in three, so that no read passes the image's end.
// Column by column, four rows at a time: a column's four samples go into memory in one store.
void GatherColumns(const Frame& f, const Chunk& chunk, const Layout& l)
{
    const size_t rowBytes = f.rowBytes, step = (size_t)f.block * 3;
    const unsigned char* const first =
        f.image + (size_t)chunk.firstRow * rowBytes + (size_t)chunk.firstColumn * step;
    const int whole = chunk.firstRow + chunk.rows == f.height ? chunk.rows - 1 : chunk.rows;
    const __m128i mask = _mm_set1_epi32(0xFFFFFF);
    int i = 0;
    for (; i + 4 <= whole; i += 4) {
        const unsigned char* p = first + (size_t)i * rowBytes;
        const bool ahead = chunk.firstRow + i + 4 + kPrefetchRows <= f.height;
        uint32_t* out = &l.Sample(i, 0);
        for (int j = 0; j < chunk.columns; ++j, p += step, out += l.columnStride) {
            // Each sample straight into a register: four 4-byte stores read back as one 16-byte
            // load cannot be forwarded, and stalled the gather at every column.
            auto at = [&](int k) {
                if (ahead)
                    _mm_prefetch((const char*)(p + (k + kPrefetchRows) * rowBytes), _MM_HINT_T0);
                int32_t v;
                std::memcpy(&v, p + k * rowBytes, 4);
                return v;
            };
            const __m128i four = _mm_setr_epi32(at(0), at(1), at(2), at(3));
            _mm_storeu_si128((__m128i*)out, _mm_and_si128(four, mask));
        }
    }
    for (; i < chunk.rows; ++i) {
        const unsigned char* p = first + (size_t)i * rowBytes;
        for (int j = 0; j < chunk.columns; ++j, p += step)
            l.Sample(i, j) = i < whole ? Sample4(p) : PixelColour(p);
    }
}

// The same row by row, the padding of each row 0.
void GatherRows(const Frame& f, const Chunk& chunk, const Layout& l)
{
    const size_t rowBytes = f.rowBytes, step = (size_t)f.block * 3;
    for (int i = 0; i < chunk.rows; ++i) {
        const int y = chunk.firstRow + i;
        const unsigned char* p = f.image + (size_t)y * rowBytes + (size_t)chunk.firstColumn * step;
        uint32_t* out = &l.Sample(i, 0);
        // The lines of the samples some rows ahead: a row of a chunk is short, and the next
        // one far, too far for the processor to foresee.
        if (y + kPrefetchRows < f.height) {
            const unsigned char* ahead = p + kPrefetchRows * rowBytes;
            const size_t span = (size_t)(chunk.columns - 1) * step;
            for (size_t k = 0; k <= span; k += std::max<size_t>(step, 64))
                _mm_prefetch((const char*)(ahead + k), _MM_HINT_T0);
        }
        if (y == f.height - 1) {
            for (int j = 0; j < chunk.columns; ++j, p += step)
                out[j] = PixelColour(p);
        } else {
            for (int j = 0; j < chunk.columns; ++j, p += step)
                out[j] = Sample4(p);
        }
        std::fill(out + chunk.columns, out + l.rowStride, 0u);
    }
}

// Copies n bytes, fewer than 64, with stores that overlap within them: no call, nothing past
// them written.
void CopyShort(unsigned char* out, const unsigned char* from, size_t n)
{
    auto copy = [&](size_t at, auto word) {
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(out + at, &word, sizeof word);
    };
    if (n >= 16) {
        for (size_t k = 0; k + 16 < n; k += 16)
            copy(k, _mm_setzero_si128());
        copy(n - 16, _mm_setzero_si128());
    } else if (n >= 8) {
        copy(0, uint64_t());
        copy(n - 8, uint64_t());
    } else if (n >= 4) {
        copy(0, uint32_t());
        copy(n - 4, uint32_t());
    } else {
        for (size_t k = 0; k < n; ++k)
            out[k] = from[k];
    }
}

// A frame larger than this stays in no cache until the presentation reads it back: its rows
// are best written past the cache, so that their lines need not be read first. A smaller one
// is read back from the cache.
constexpr size_t kCachedFrame = size_t(8) << 20;

bool Streamed(const Frame& f)
{
    return f.rowBytes * (size_t)f.height > kCachedFrame;   // the frame's rows the part spans
}

// The pixels of each of the chunk's rows.
int64_t RowPixels(const Frame& f, const Chunk& chunk)
{
    const int64_t left = chunk.firstColumn * f.block;
    return std::min<int64_t>(f.width, left + chunk.columns * f.block) - left;
}

// Blocks up to this wide are painted a whole row at a time where runs are short.
constexpr int64_t kPaintedWhole = 32;

// Copies n bytes to the frame at out: its whole cache lines past the cache, the lines it shares
// with the next chunk or row through it.
void StreamOut(unsigned char* out, const unsigned char* from, size_t n)
{
    const size_t head = (size_t)(-(uintptr_t)out & 63);
    if (head >= n) {
        CopyShort(out, from, n);
        return;
    }
    CopyShort(out, from, head);
    size_t k = head;
    for (; k + 64 <= n; k += 64) {
        const __m128i a = _mm_loadu_si128((const __m128i*)(from + k));
        const __m128i b = _mm_loadu_si128((const __m128i*)(from + k + 16));
        const __m128i c = _mm_loadu_si128((const __m128i*)(from + k + 32));
        const __m128i d = _mm_loadu_si128((const __m128i*)(from + k + 48));
        _mm_stream_si128((__m128i*)(out + k), a);
        _mm_stream_si128((__m128i*)(out + k + 16), b);
        _mm_stream_si128((__m128i*)(out + k + 32), c);
        _mm_stream_si128((__m128i*)(out + k + 48), d);
    }
    CopyShort(out + k, from + k, n - k);
}

// The block columns whose colour changes on row i (i > 0), into g_changed; their count, or -1
// when more than a quarter change. By the starts that the true runs recorded, or where the
// runs were guessed row by row, by comparing the row's colours with the row below.
int Changed(const Layout& l, int i, int columns, int words, bool guessed)
{
    int n = 0;
    if (guessed) {
        const uint32_t* colours = &l.Colour(i, 0);
        const uint32_t* below = &l.Colour(i - 1, 0);
        for (int j = 0; j < columns; j += 4) {
            const __m128i same = _mm_cmpeq_epi32(_mm_loadu_si128((const __m128i*)(colours + j)),
                                                 _mm_loadu_si128((const __m128i*)(below + j)));
            for (unsigned bits = ~(unsigned)_mm_movemask_ps(_mm_castsi128_ps(same)) & 15;
                 bits != 0; bits &= bits - 1)
                g_changed[n++] = j + __builtin_ctz(bits);   // the padding never changes
            if (n * 4 > columns)
                return -1;
        }
        return n;
    }
    const int started = g_startsOnRow[i];
    g_startsOnRow[i] = 0;
    uint64_t* starts = g_starts + (size_t)i * words;
    for (int k = 0; k < words; ++k) {
        for (uint64_t bits = starts[k]; bits != 0 && started * 4 <= columns; bits &= bits - 1)
            g_changed[n++] = k * 64 + __builtin_ctzll(bits);
        starts[k] = 0;
    }
    return started * 4 > columns ? -1 : n;
}

// Paints the chunk's row i at out: every block anew on the chunk's first row or when many
// change colour, else the row below with only the blocks that change painted over. Where runs
// were guessed (short runs: most rows change) the row is made in g_row, in the cache, and
// copied out whole; else it is copied from the frame's row below and patched there.
void PaintRow(const Frame& f, const Chunk& chunk, const Layout& l, const fw::BlockPattern& pattern,
              int i, int words, bool guessed, unsigned char* out)
{
    const int64_t left = chunk.firstColumn * f.block;
    const int pixels = (int)RowPixels(f, chunk);
    const size_t blockBytes = (size_t)f.block * 3, bytes = (size_t)pixels * 3;
    unsigned char* const row = guessed ? g_row : out;
    auto paintBlock = [&](int j) {
        const int64_t x = left + j * f.block;
        const size_t pixels = (size_t)(std::min<int64_t>(x + f.block, f.width) - x);
        fw::FillBlock(row + j * blockBytes, pixels, l.Colour(i, j));
    };
    // Rows of narrow blocks are painted whole faster than their changed blocks are found.
    const int n = i == 0 || (guessed && f.block <= kPaintedWhole)
                      ? -1
                      : Changed(l, i, chunk.columns, words, guessed);
    if (n < 0 && guessed) {
        fw::PaintBlocks(pattern, &l.Colour(i, 0), pixels, row);
    } else if (n < 0) {
        for (int j = 0; j < chunk.columns; ++j)
            paintBlock(j);
    } else {
        if (!guessed)
            std::memcpy(out, out - f.rowBytes, bytes);
        for (int k = 0; k < n; ++k)
            paintBlock(g_changed[k]);
    }
    if (!guessed)
        return;
    if (Streamed(f))
        StreamOut(out, g_row, bytes);
    else
        std::memcpy(out, g_row, bytes);
}

}  // namespace

void PaintChunk(const Frame& f, const Chunk& chunk, Run& run)
{
    const bool guessed = g_guessing;
    const int pitch = (chunk.columns + kLanes - 1) / kLanes * kLanes;
    // Guessed runs go across the rows, the true ones up the columns.
    const Layout l = guessed ? Layout{g_samples, g_colours, (size_t)pitch, 1, chunk.rows}
                             : Layout{g_samples, g_colours, 1, (size_t)chunk.rows, chunk.rows};
    const int words = (chunk.columns + 63) / 64;
    const Starts starts = {g_starts, g_startsOnRow, words};
    const Guesses guesses = {g_guessed, pitch / kLanes};
    Counts counts;
    if (guessed) {
        GatherRows(f, chunk, l);
        GuessRuns(l, guesses, f.threshold);
        for (int j = 0; j < chunk.columns; ++j)
            run = JoinedRuns(l, j, run, f.threshold, guesses, counts);
    } else {
        GatherColumns(f, chunk, l);
        for (int j = 0; j < chunk.columns; ++j)
            run = ColumnRuns(l, j, run, f.threshold, starts, counts);
    }
    // Guess while the guesses save at least half the rows, or runs break more than once in 16.
    const int64_t samples = (int64_t)chunk.rows * chunk.columns;
    g_guessing = guessed ? counts.rows * 2 < samples : counts.breaks * 16 > counts.rows;
    const size_t rowBytes = f.rowBytes;
    unsigned char* out = f.work + (size_t)chunk.firstRow * rowBytes +
                         (size_t)(chunk.firstColumn * f.block) * 3;
    const fw::BlockPattern pattern((int)f.block);
    // A frame past the cache: the lines that each row shares with the chunks beside it are
    // written through the cache, so they are asked for some rows ahead.
    const bool streamed = guessed && Streamed(f);
    const size_t lastByte = (size_t)RowPixels(f, chunk) * 3 - 1;
    for (int i = 0; i < chunk.rows; ++i, out += rowBytes) {
        if (streamed && i + kPrefetchRows < chunk.rows) {
            const unsigned char* ahead = out + kPrefetchRows * rowBytes;
            _mm_prefetch((const char*)ahead, _MM_HINT_T0);
            _mm_prefetch((const char*)(ahead + lastByte), _MM_HINT_T0);
        }
        PaintRow(f, chunk, l, pattern, i, words, guessed, out);
    }
    _mm_sfence();   // the streamed lines are in memory before anything else reads them
}

}  // namespace tessell
