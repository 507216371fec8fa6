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

// One block column's samples and colours: one after another where its rows lie together (the
// true runs alone), else a row's width apart (runs joined to guesses).
template <bool kTogether>
struct Column {
    uint32_t* samples;
    uint32_t* colours;
    size_t stride;

    Column(const Layout& l, int j)
        : samples(&l.Sample(0, j)), colours(&l.Colour(0, j)), stride(l.rowStride)
    {
    }
    uint32_t& Sample(int i) const { return samples[kTogether ? (size_t)i : i * stride]; }
    uint32_t& Colour(int i) const { return colours[kTogether ? (size_t)i : i * stride]; }
};

// The first of the column's rows from i on, before n, whose sample breaks the run, or n: eight
// rows at a time, loaded whole where they lie together (and then up to seven past n), else one
// by one while eight are left.
template <bool kTogether>
int FirstBreak(const Column<kTogether>& c, int i, int n, uint32_t run, int threshold)
{
    const __m128i colour = _mm_set1_epi32((int)run);
    const __m128i limit = _mm_set1_epi8((char)threshold);
    for (; i < n && (kTogether || i + 8 <= n); i += 8) {
        __m128i low, high;
        if (kTogether) {
            low = _mm_loadu_si128((const __m128i*)&c.Sample(i));
            high = _mm_loadu_si128((const __m128i*)&c.Sample(i + 4));
        } else {
            auto at = [&](int k) { return (int)c.Sample(i + k); };
            low = _mm_setr_epi32(at(0), at(1), at(2), at(3));
            high = _mm_setr_epi32(at(4), at(5), at(6), at(7));
        }
        const unsigned within =
            (unsigned)_mm_movemask_ps(_mm_castsi128_ps(Within(low, colour, limit))) |
            (unsigned)_mm_movemask_ps(_mm_castsi128_ps(Within(high, colour, limit))) << 4;
        if (within != 0xFF)
            return std::min(n, i + __builtin_ctz(~within));
    }
    for (; i < n && !BreaksRun(c.Sample(i), run, threshold); ++i) {
    }
    return std::min(i, n);   // eight at a time may step past n
}

// Rows i .. k - 1 take the run's colour: four at a time where they lie together (up to three
// past k, written over next).
template <bool kTogether>
void FillColours(const Column<kTogether>& c, int i, int k, uint32_t colour)
{
    if (kTogether) {
        const __m128i four = _mm_set1_epi32((int)colour);
        for (; i < k; i += 4)
            _mm_storeu_si128((__m128i*)&c.Colour(i), four);
        return;
    }
    for (; i < k; ++i)
        c.Colour(i) = colour;
}

// A row is tested against the colour the run had before it (a row that starts a run cannot
// break it), so that each row waits on the last test only, not on its own choice of colour.
// Alone (kTogether), the runs record their starts in starts; joined to guesses, they stop at
// the first row on which the guess starts a run too.
template <bool kTogether>
Run TrueRuns(const Layout& l, int j, Run run, int threshold, const Starts* starts,
             const Guesses* guesses, Counts& counts)
{
    const Column<kTogether> c(l, j);
    uint32_t colour = run.colour;
    bool startsNext = run.startsNext;
    int quiet = 0;   // rows since the run last started or broke
    for (int i = 0; i < l.rows;) {
        if (quiet >= kRowsBeforeSearch) {
            const int k = FirstBreak(c, i, l.rows, colour, threshold);
            FillColours(c, i, k, colour);
            i = k;
            quiet = 0;
            if (i == l.rows)
                break;
        }
        if (startsNext && i > 0) {
            if (kTogether) {
                starts->Add(i, j);
            } else if (guesses->Starts(i, j)) {
                counts.rows += i;
                return guesses->Exit(l, j);
            }
        }
        const uint32_t s = c.Sample(i);
        const bool breaks = BreaksRun(s, colour, threshold);
        colour = startsNext ? s : colour;
        c.Colour(i) = colour;
        // The breaking row keeps the old colour; the next row starts afresh.
        startsNext = !startsNext & breaks;
        counts.breaks += startsNext;
        quiet = startsNext ? 0 : quiet + 1;
        ++i;
    }
    counts.rows += l.rows;
    return {colour, startsNext};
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

Run ColumnRuns(const Layout& l, int j, Run run, int threshold, const Starts& starts,
               Counts& counts)
{
    return TrueRuns<true>(l, j, run, threshold, &starts, nullptr, counts);
}

Run JoinedRuns(const Layout& l, int j, Run run, int threshold, const Guesses& guesses,
               Counts& counts)
{
    return run.startsNext ? guesses.Exit(l, j)
                          : TrueRuns<false>(l, j, run, threshold, nullptr, &guesses, counts);
}

}  // namespace tessell
