// Shrinking a picture by averaging as its rows come, top first, one at a time: only the sums of
// the destination rows that the coming row falls in are kept, so that the memory is a few rows
// of the destination's, whatever the source's size. The means are the ones the whole picture's
// shrink gives (area_shrink.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace fw {

class RowShrink {
public:
    // A source of srcWidth x srcHeight to be shrunk to dstWidth x dstHeight (neither larger),
    // its rows written to out, outStride bytes apart, as they are made. False when the size is
    // not a shrink, when the sums could pass 64 bits, or when no room for them can be had.
    bool Start(int srcWidth, int srcHeight, int dstWidth, int dstHeight, unsigned char* out,
               size_t outStride);
    // Adds the next source row of srcWidth 3-byte pixels; rows beyond the source's, and any
    // after a Start that failed, are ignored.
    void AddRow(const unsigned char* row);

private:
    void SumColumns(const unsigned char* row);
    void AddToRows(uint64_t upper, uint64_t lower);
    void WriteRow();

    int m_srcHeight = 0, m_dstWidth = 0;
    int64_t m_n = 1, m_m = 1;   // the rows' units (area_axis.h)
    uint64_t m_total = 1;       // the units of a destination pixel
    unsigned char* m_out = nullptr;
    size_t m_outStride = 0;
    int m_srcRow = 0, m_dstRow = 0;
    // Per destination column, the source columns it covers: the first and the last in part
    // (their units), those between wholly (m_columnUnits each).
    struct Columns {
        uint32_t first, count, firstUnits, lastUnits;
    };
    std::unique_ptr<Columns[]> m_columns;
    uint64_t m_columnUnits = 1;
    // The coming row summed per destination column and channel, and the sums of the destination
    // row it falls in and of the next.
    std::unique_ptr<uint64_t[]> m_row, m_sums, m_nextSums;
};

}  // namespace fw
