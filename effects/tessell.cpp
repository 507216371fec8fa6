// Tessell: the picture as vertical strips of runs of similar colour, each pass with blocks half
// as wide and a threshold one lower, until the blocks would be 1 pixel wide.
#include "effects/tessell_chunk.h"
#include "saver/saver_wnd.h"

#include <algorithm>
#include <cstdint>

void CSaverWnd::ShowTessell()
{
    m_nBlockSize = m_nWidth;
    m_nThreshold = 20;
    if (m_bStop)
        return;
    while (m_nBlockSize > 1) {
        TessellPass();
        if (m_bStop)
            return;
        ShowWorkIfShowing();
        BusyWait();
        m_nThreshold = (uint8_t)(m_nThreshold - 1);
        m_nBlockSize /= 2;
        if (m_bStop)
            return;
    }
    ShowWorkIfShowing();
}

// A pass paints chunk after chunk (see tessell_chunk.h) and looks for messages before each, so
// a handler always finds the frame as the row-by-row pass would have left it at that point.
// Every row of every block column still counts as a step.
void CSaverWnd::TessellPass()
{
    if (m_bStop)
        return;
    const int64_t w = m_nWidth;
    const int64_t b = m_nBlockSize;
    const int h = m_nHeight;
    if (b < 1 || h < 1 || m_pImage == nullptr || m_pWork == nullptr)
        return;   // a zero width would never leave the first block column
    using namespace tessell;
    const Frame frame = {m_pImage, m_pWork, m_nWidth, h, b, m_nThreshold};
    const int64_t columns = (w + b - 1) / b;
    // Whole block columns when a few fit a chunk, else rows of one.
    const int rows =
        (int)std::min<int64_t>({h, kRowsPerChunk, std::max<int64_t>(1, kPixelsPerChunk / b)});
    int64_t columnsPerChunk = 1;
    if (rows == h) {
        const int64_t fit = std::min<int64_t>(kSamplesPerChunk / h, kPixelsPerChunk / (b * h));
        columnsPerChunk = std::clamp<int64_t>(fit, 1, columns);
    }
    Run run;
    for (int64_t c = 0; c < columns; c += columnsPerChunk) {
        for (int y = 0; y < h; y += rows) {
            PumpWaitingMessage();
            if (m_bStop)
                return;
            const Chunk chunk = {c, (int)std::min(columnsPerChunk, columns - c), y,
                                 std::min(rows, h - y)};
            PaintChunk(frame, chunk, run);
            const int64_t right = std::min(w, (c + chunk.columns) * b);
            m_changed.Mark({(int)(c * b), y, (int)right, y + chunk.rows});
            m_nPumpCalls += (unsigned)(chunk.columns * chunk.rows - 1);   // the look was one
        }
    }
}
