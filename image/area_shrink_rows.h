// What the shrinks and their AVX2 rows share: the plan of a destination row, made once a
// shrink, in plain data (a wide file may call no inline function of a shared header).
#pragma once
#include <cstddef>
#include <cstdint>

namespace fw {

constexpr int kShrinkMaxPairs = 4;   // source columns to a destination column, two at a time
constexpr int kShrinkBlock = 128;    // destination columns summed together
// The sums of a block: at most kShrinkMaxPairs * 2 source columns a destination column, and
// the columns that its last one's pairs read beyond.
constexpr int kShrinkBlockValues =
    (kShrinkBlock * 2 * kShrinkMaxPairs + 2 * kShrinkMaxPairs + 2) * 3;

// Two taps' weights, doubled, for the three channels: 2w0 2w1 2w0 2w1 2w0 2w1 0 0. Those of
// columns 2j and 2j + 1 of a row lie side by side, pair by pair, so that one wide load takes
// both. Loaded unaligned: the 32-bit Windows heap aligns a block to 8 bytes only.
struct PairWeights {
    short w[8];
};

// A destination row's columns x0 .. x1 - 1, in blocks of kShrinkBlock.
struct RowPlan {
    int columns;   // x1 - x0
    int blocks;
    int pairs;     // 1 .. kShrinkMaxPairs
    // Per column: the index of its first source column's sums within its block.
    const int* at;
    // Column i's pair p at weights[(i / 2 * pairs + p) * 2 + i % 2].
    const PairWeights* weights;
    // Per block: the source values (3 a column) summed, from and to.
    const int* from;
    const int* to;
    // The totals' start and the reciprocal of their divisor (see Divide in area_shrink_fast.cpp).
    int start;
    float inverse;
};

// Asks the source values from .. to - 1 of the rows into the cache ahead of their use: the
// processor's own fetch lags behind rows read a few hundred bytes at a time, and a changed
// part's rows start cold.
void PrefetchRows(const unsigned char* const* rows, int count, int from, int to);

// One destination row from its count source rows and their weights (each below 2^15, in all at
// most 257). False, doing nothing, where not built for AVX2.
bool ShrinkRowAvx2(const RowPlan& plan, const unsigned char* const* rows, const uint16_t* weights,
                   int count, unsigned char* out);

// The general shrink's (area_shrink.cpp) destination row: each column's taps source columns,
// its sums 32-bit, its means by RoundedMean (area_axis.h).
struct GeneralRowPlan {
    int columns;
    int taps;
    const uint32_t* first;     // per column: its first source column, counted from the first
    const uint32_t* weights;   // taps per column, each below 2^15; the last ones 0 where fewer
    size_t values;             // the source values summed, 3 a column
    uint32_t half;             // RoundedMean's, of a total below 2^23
    double inverse;
};

// One destination row from count rows of the plan's source values (each row's weight below
// 2^15) into column, which holds plan.values sums and taps * 3 + 1 more. False, doing nothing,
// for more than 258 rows or where not built for AVX2.
bool ShrinkGeneralRowAvx2(const GeneralRowPlan& plan, const unsigned char* const* rows,
                          const uint32_t* weights, int count, uint32_t* column,
                          unsigned char* out);

}  // namespace fw
