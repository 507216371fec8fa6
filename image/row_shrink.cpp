/*
 * Averages source rows into destination rows as they come. Start sets up the units and buffers,
 * then each AddRow sums its row per destination column, shares that between the current and the
 * next destination row, and writes the current one once it is complete. The caller's out buffer
 * must stay valid until the last row is written.
 */
#include "image/row_shrink.h"

#include "image/area_axis.h"

#include <algorithm>
#include <new>

namespace fw {

bool RowShrink::Start(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                      unsigned char* out, size_t outStride)
{
    // Stays 0 until everything is allocated, so that AddRow ignores rows after a failed Start.
    m_srcHeight = 0;
    if (dstWidth < 1 || dstHeight < 1 || dstWidth > srcWidth || dstHeight > srcHeight)
        return false;
    const Axis ax(srcWidth, dstWidth), ay(srcHeight, dstHeight);
    // A sum is at most 255 units' worth of each of its pixel's units.
    m_total = uint64_t(ax.n) * uint64_t(ay.n);
    // Leaves room for 255 * m_total and for the half added in rounding.
    if (m_total > UINT64_MAX / 256) return false;
    m_dstWidth = dstWidth;
    m_n = ay.n;
    m_m = ay.m;
    m_out = out;
    m_outStride = outStride;
    m_srcRow = m_dstRow = 0;
    m_columnUnits = uint64_t(ax.m);
    const size_t sums = size_t(dstWidth) * 3;
    m_columns.reset(new (std::nothrow) Columns[size_t(dstWidth)]);
    m_row.reset(new (std::nothrow) uint64_t[sums]);
    // Zeroed, as AddToRows adds to them; m_row is assigned afresh for each source row.
    m_sums.reset(new (std::nothrow) uint64_t[sums]());
    m_nextSums.reset(new (std::nothrow) uint64_t[sums]());
    if (!m_columns || !m_row || !m_sums || !m_nextSums) return false;
    for (int d = 0; d < dstWidth; ++d) {
        const int first = ax.First(d), last = ax.End(d) - 1;
        m_columns[d] = {uint32_t(first), uint32_t(last - first + 1), ax.Weight(first, d),
                        last > first ? ax.Weight(last, d) : 0};
    }
    m_srcHeight = srcHeight;
    return true;
}

void RowShrink::SumColumns(const unsigned char* row)
{
    uint64_t* sum = m_row.get();
    for (int d = 0; d < m_dstWidth; ++d, sum += 3) {
        const Columns& c = m_columns[d];
        const unsigned char* first = row + size_t(c.first) * 3;
        const unsigned char* last = first + size_t(c.count - 1) * 3;
        for (int k = 0; k < 3; ++k) {
            uint64_t whole = 0;
            // With a single column last equals first: nothing is added here, and lastUnits of 0
            // keeps it from counting twice.
            for (const unsigned char* p = first + 3 + k; p < last; p += 3) whole += *p;
            sum[k] = c.firstUnits * first[k] + m_columnUnits * whole + c.lastUnits * last[k];
        }
    }
}

void RowShrink::AddToRows(uint64_t upper, uint64_t lower)
{
    const size_t values = size_t(m_dstWidth) * 3;
    for (size_t k = 0; k < values; ++k) {
        m_sums[k] += upper * m_row[k];
        m_nextSums[k] += lower * m_row[k];
    }
}

// The nearest whole mean, a half up, as the whole picture's shrink rounds.
void RowShrink::WriteRow()
{
    unsigned char* out = m_out + size_t(m_dstRow) * m_outStride;
    const size_t values = size_t(m_dstWidth) * 3;
    for (size_t k = 0; k < values; ++k)
        out[k] = static_cast<unsigned char>((m_sums[k] + m_total / 2) / m_total);
}

void RowShrink::AddRow(const unsigned char* row)
{
    if (m_srcRow >= m_srcHeight) return;
    SumColumns(row);
    const int64_t r = m_srcRow++;
    const int64_t start = r * m_m, end = (r + 1) * m_m, rowEnd = (m_dstRow + 1) * m_n;
    // With m_m = 2 and m_n = 3, row 1 spans units 2 to 4 and rowEnd is 3: one unit goes to each
    // destination row.
    const uint64_t upper = uint64_t(std::min(end, rowEnd) - start);
    AddToRows(upper, uint64_t(m_m) - upper);
    if (end < rowEnd) return;
    WriteRow();
    ++m_dstRow;
    // The lower share already gathered becomes the new current row's start.
    std::swap(m_sums, m_nextSums);
    std::fill(m_nextSums.get(), m_nextSums.get() + size_t(m_dstWidth) * 3, uint64_t(0));
}

}  // namespace fw
