#include "effects/tessell_runs.h"

#include <algorithm>
#include <cstdlib>
#include <emmintrin.h>   // SSE2, which every x86-64 processor has

namespace tessell {
namespace {

// A run that has gone on this many rows is searched eight rows at a time.
const int kRowsBeforeSearch = 4;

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

// For four samples at once, all ones where a sample keeps within the threshold of its run's
// colour in every byte: saturated differences each way, less the threshold, all 0.
__m128i Within(__m128i samples, __m128i colours, __m128i limit)
{
    const __m128i d =
        _mm_or_si128(_mm_subs_epu8(samples, colours), _mm_subs_epu8(colours, samples));
    return _mm_cmpeq_epi32(_mm_subs_epu8(d, limit), _mm_setzero_si128());
}

// The first of block column j's rows from i on, before n, whose sample breaks the run, or n:
// eight rows at a time, loaded whole where a column's rows lie together (and then up to seven
// past n), else one by one while eight are left.
int FirstBreak(const Layout& l, int j, int i, int n, uint32_t run, int threshold)
{
    const __m128i colour = _mm_set1_epi32((int)run);
    const __m128i limit = _mm_set1_epi8((char)threshold);
    const bool together = l.rowStride == 1;
    for (; i < n && (together || i + 8 <= n); i += 8) {
        __m128i low, high;
        if (together) {
            low = _mm_loadu_si128((const __m128i*)&l.Sample(i, j));
            high = _mm_loadu_si128((const __m128i*)&l.Sample(i + 4, j));
        } else {
            auto at = [&](int k) { return (int)l.Sample(i + k, j); };
            low = _mm_setr_epi32(at(0), at(1), at(2), at(3));
            high = _mm_setr_epi32(at(4), at(5), at(6), at(7));
        }
        const unsigned within =
            (unsigned)_mm_movemask_ps(_mm_castsi128_ps(Within(low, colour, limit))) |
            (unsigned)_mm_movemask_ps(_mm_castsi128_ps(Within(high, colour, limit))) << 4;
        if (within != 0xFF)
            return std::min(n, i + __builtin_ctz(~within));
    }
    for (; i < n && !BreaksRun(l.Sample(i, j), run, threshold); ++i) {
    }
    return std::min(i, n);   // eight at a time may step past n
}

// Rows i .. k - 1 of block column j take the run's colour: four at a time where the column's
// rows lie together (up to three past k, written over next).
void FillColours(const Layout& l, int j, int i, int k, uint32_t colour)
{
    if (l.rowStride == 1) {
        const __m128i c = _mm_set1_epi32((int)colour);
        for (; i < k; i += 4)
            _mm_storeu_si128((__m128i*)&l.Colour(i, j), c);
        return;
    }
    for (; i < k; ++i)
        l.Colour(i, j) = colour;
}

}  // namespace

void GuessRuns(const Layout& l, const Guesses& guesses, int threshold)
{
    const __m128i limit = _mm_set1_epi8((char)threshold);
    const __m128i ones = _mm_set1_epi32(-1);
    for (int g = 0; g < guesses.groups; ++g) {
        __m128i colour[4], starts[4];
        for (int v = 0; v < 4; ++v) {
            colour[v] = _mm_setzero_si128();
            starts[v] = ones;   // the guess: a run starts on the first row
        }
        auto startBits = [&] {
            unsigned bits = 0;
            for (int v = 0; v < 4; ++v)
                bits |= (unsigned)_mm_movemask_ps(_mm_castsi128_ps(starts[v])) << (4 * v);
            return (uint16_t)bits;
        };
        for (int i = 0; i < l.rows; ++i) {
            const uint32_t* samples = &l.Sample(i, g * kLanes);
            uint32_t* colours = &l.Colour(i, g * kLanes);
            guesses.Word(i, g) = startBits();
            for (int v = 0; v < 4; ++v) {
                const __m128i s = _mm_loadu_si128((const __m128i*)(samples + 4 * v));
                // Tested against the colour before the row: a row that starts a run keeps it.
                const __m128i within = Within(s, colour[v], limit);
                colour[v] = _mm_or_si128(_mm_and_si128(starts[v], s),
                                         _mm_andnot_si128(starts[v], colour[v]));
                _mm_storeu_si128((__m128i*)(colours + 4 * v), colour[v]);
                // The breaking row keeps the old colour; the next row starts afresh.
                starts[v] = _mm_andnot_si128(_mm_or_si128(starts[v], within), ones);
            }
        }
        guesses.Word(l.rows, g) = startBits();
    }
}

// A row is tested against the colour the run had before it (a row that starts a run cannot
// break it), so that each row waits on the last test only, not on its own choice of colour.
Run TrueRuns(const Layout& l, int j, Run run, int threshold, const Starts* starts,
             const Guesses* guesses, Counts& counts)
{
    uint32_t colour = run.colour;
    bool startsNext = run.startsNext;
    int quiet = 0;   // rows since the run last started or broke
    for (int i = 0; i < l.rows;) {
        if (quiet >= kRowsBeforeSearch) {
            const int k = FirstBreak(l, j, i, l.rows, colour, threshold);
            FillColours(l, j, i, k, colour);
            i = k;
            quiet = 0;
            if (i == l.rows)
                break;
        }
        if (startsNext && guesses && guesses->Starts(i, j)) {
            counts.rows += i;
            return guesses->Exit(l, j);
        }
        if (startsNext && starts && i > 0)
            starts->Add(i, j);
        const uint32_t s = l.Sample(i, j);
        const bool breaks = BreaksRun(s, colour, threshold);
        colour = startsNext ? s : colour;
        l.Colour(i, j) = colour;
        // The breaking row keeps the old colour; the next row starts afresh.
        startsNext = !startsNext & breaks;
        counts.breaks += startsNext;
        quiet = startsNext ? 0 : quiet + 1;
        ++i;
    }
    counts.rows += l.rows;
    return {colour, startsNext};
}

}  // namespace tessell
