#include "image/row_shrink.h"

#include "image/area_axis.h"

#include <algorithm>
#include <new>

namespace fw {

namespace {

// The units of source pixel i that fall in the destination pixel where it starts.
uint32_t FirstUnits(const Axis& a, int64_t i)
{
    const int64_t d = i * a.m / a.n;
    return uint32_t(std::min((i + 1) * a.m, (d + 1) * a.n) - i * a.m);
}

}  // namespace

bool RowShrink::Start(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                      unsigned char* out, size_t outStride)
{
    if (dstWidth < 1 || dstHeight < 1 || dstWidth > srcWidth || dstHeight > srcHeight)
        return false;
    const Axis ax(srcWidth, dstWidth), ay(srcHeight, dstHeight);
    // A sum is at most 255 units' worth of each of its pixel's units.
    m_total = uint64_t(ax.n) * uint64_t(ay.n);
    if (m_total > UINT64_MAX / 256) return false;
    m_srcWidth = srcWidth;
    m_srcHeight = srcHeight;
    m_dstWidth = dstWidth;
    m_n = ay.n;
    m_m = ay.m;
    m_out = out;
    m_outStride = outStride;
    m_srcRow = m_dstRow = 0;
    m_columnUnits = uint32_t(ax.m);
    const size_t sums = (size_t(dstWidth) + 1) * 3;
    m_column.reset(new (std::nothrow) uint32_t[size_t(srcWidth)]);
    m_units.reset(new (std::nothrow) uint32_t[size_t(srcWidth)]);
    m_row.reset(new (std::nothrow) uint64_t[sums]);
    m_sums.reset(new (std::nothrow) uint64_t[sums]());
    m_nextSums.reset(new (std::nothrow) uint64_t[sums]());
    if (!m_column || !m_units || !m_row || !m_sums || !m_nextSums) return false;
    for (int c = 0; c < srcWidth; ++c) {
        m_column[c] = uint32_t(int64_t(c) * ax.m / ax.n);
        m_units[c] = FirstUnits(ax, c);
    }
    return true;
}

void RowShrink::SumColumns(const unsigned char* row)
{
    std::fill(m_row.get(), m_row.get() + (size_t(m_dstWidth) + 1) * 3, uint64_t(0));
    for (int c = 0; c < m_srcWidth; ++c, row += 3) {
        uint64_t* to = m_row.get() + size_t(m_column[c]) * 3;
        const uint64_t first = m_units[c], rest = m_columnUnits - first;
        for (int k = 0; k < 3; ++k) {
            to[k] += first * row[k];
            to[k + 3] += rest * row[k];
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
    const uint64_t upper = uint64_t(std::min(end, rowEnd) - start);
    AddToRows(upper, uint64_t(m_m) - upper);
    if (end < rowEnd) return;
    WriteRow();
    ++m_dstRow;
    std::swap(m_sums, m_nextSums);
    std::fill(m_nextSums.get(), m_nextSums.get() + size_t(m_dstWidth) * 3, uint64_t(0));
}

}  // namespace fw
