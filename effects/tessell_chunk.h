// One chunk of a Tessell pass: a few block columns, or some rows of one block column when a
// whole one is too large, worked on between two looks for messages. Walking a block column up
// the frame would touch a new page at every row, so the chunk's samples are gathered, their
// runs worked out (tessell_runs.h), and the chunk painted row by row, each row made in the
// cache and streamed out to the frame.
#pragma once
#include <cstddef>
#include <cstdint>

namespace tessell {

// Bounds of a chunk: its samples and run starts fit the scratch, and its pixels take well under
// a millisecond.
constexpr int kSamplesPerChunk = 1 << 17;
constexpr int kRowsPerChunk = 4096;
constexpr int64_t kPixelsPerChunk = 1 << 19;

// The picture's part of the buffers (the whole picture, or one monitor's): its first pixel in
// each, its size, and the buffers' bytes from row to row.
struct Frame {
    const unsigned char* image;
    unsigned char* work;
    int width, height;
    size_t rowBytes;
    int64_t block;   // the pass's block width
    int threshold;
};

struct Chunk {
    int64_t firstColumn;   // block column
    int columns;
    int firstRow;
    int rows;
};

// The run as the last row left it: its colour, and whether the next row starts a new one.
struct Run {
    uint32_t colour = 0;
    bool startsNext = true;
};

// Paints the chunk as the row-by-row pass would, carrying the run through it.
void PaintChunk(const Frame& frame, const Chunk& chunk, Run& run);

}  // namespace tessell
