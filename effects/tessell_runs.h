// The runs of a Tessell chunk: which rows of each block column start a run, and each row's
// colour. The run carries from row to row up a block column and from its top into the next
// column's bottom, one chain; but it forgets its past at every break, so a column can be
// worked out from a guess, a run starting on its first row, and the guess holds from the first
// row on which it and the true run both start a run. Where runs are short that row comes soon:
// the columns are then guessed side by side, kLanes at once in vector registers, and joined.
// Where runs are long, a run that has gone on a while is searched eight rows at once.
#pragma once
#include "effects/tessell_chunk.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tessell {

constexpr int kLanes = 16;   // block columns guessed side by side

// The scratch of a chunk: its samples, or colours, in rows padded to a whole number of kLanes
// (guessed runs), or in columns (true runs), and eight past the last for a search's loads.
constexpr size_t kScratch = kSamplesPerChunk + (size_t)kRowsPerChunk * (kLanes - 1) + 8;
// Bits of the rows where true runs start, per row and 64 block columns.
constexpr size_t kStartWords = kRowsPerChunk + kSamplesPerChunk / 64 + 1;
// Bits of the rows where guessed runs start, per row and one more, and kLanes block columns.
constexpr size_t kGuessWords = (kScratch + kSamplesPerChunk) / kLanes + 1;

// Where the samples and colours of block column j and row i lie.
struct Layout {
    uint32_t* samples;
    uint32_t* colours;
    size_t rowStride, columnStride;
    int rows;

    uint32_t& Sample(int i, int j) const { return samples[i * rowStride + j * columnStride]; }
    uint32_t& Colour(int i, int j) const { return colours[i * rowStride + j * columnStride]; }
};

// The rows where true runs start, above the chunk's first, and how many start on each row.
struct Starts {
    uint64_t* bits;
    int* onRow;
    int words;   // per row

    void Add(int i, int j) const
    {
        bits[(size_t)i * words + j / 64] |= 1ull << (j % 64);
        ++onRow[i];
    }
};

// The rows where guessed runs start, kLanes block columns to a word; row `rows` holds whether
// the guess leaves a column starting afresh.
struct Guesses {
    uint16_t* bits;
    int groups;   // words a row

    uint16_t& Word(int i, int group) const { return bits[(size_t)i * groups + group]; }
    bool Starts(int i, int j) const { return (Word(i, j / kLanes) >> (j % kLanes)) & 1; }
    // The run as the guess leaves block column j.
    Run Exit(const Layout& l, int j) const { return {l.Colour(l.rows - 1, j), Starts(l.rows, j)}; }
};

// What a chunk's runs were like, for choosing how to work out the next.
struct Counts {
    int64_t rows = 0;     // rows worked out one by one
    int64_t breaks = 0;   // rows of them that broke the run
};

// A sample as the four bytes at p hold it, the fourth (the next pixel's) cleared.
inline uint32_t Sample4(const unsigned char* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v & 0xFFFFFF;
}

// Every block column's runs as guessed, side by side: its colours, and its starts in guesses.
void GuessRuns(const Layout& l, const Guesses& guesses, int threshold);

// Block column j's true runs from the run entering it, row by row, in a layout whose rows lie
// together in each column; the rows where runs start recorded in starts. The run as the column
// leaves it.
Run ColumnRuns(const Layout& l, int j, Run run, int threshold, const Starts& starts,
               Counts& counts);

// The same for a column that GuessRuns worked out, in a layout of rows: where the run enters it
// starting afresh, the guess; else the true runs up to the first row on which the guess starts
// a run too, the guess holding from there.
Run JoinedRuns(const Layout& l, int j, Run run, int threshold, const Guesses& guesses,
               Counts& counts);

}  // namespace tessell
