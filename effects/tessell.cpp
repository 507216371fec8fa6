// Tessell: the picture as vertical strips of runs of similar colour, each pass with blocks half
// as wide and a threshold one lower, until the blocks would be 1 pixel wide.
#include "effects/tessell_chunk.h"
#include "saver/saver_wnd.h"

#include <algorithm>
#include <cstdint>
#include <vector>

void CSaverWnd::ShowTessell()
{
    m_nBlockSize = WidestPart();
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
// Every row of every block column still counts as a step. Each picture part takes blocks of the
// same share of its width as the widest part's m_nBlockSize.
void CSaverWnd::TessellPass()
{
    if (m_bStop)
        return;
    if (m_nBlockSize < 1 || m_nHeight < 1 || m_pImage == nullptr || m_pWork == nullptr)
        return;   // a zero width would never leave the first block column
    const int widest = std::max(1, WidestPart());
    for (const BufferRect& p : PictureParts()) {
        const int64_t block = std::max<int64_t>(1, (int64_t)m_nBlockSize * (p.x1 - p.x0) / widest);
        if (!TessellPart(p, block))
            return;
    }
}

bool CSaverWnd::TessellPart(const BufferRect& part, int64_t b)
{
    using namespace tessell;
    const int64_t w = part.x1 - part.x0;
    const int h = part.y1 - part.y0;
    if (w < 1 || h < 1)
        return true;
    const size_t rowBytes = (size_t)m_nWidth * 3;
    const size_t origin = (size_t)part.y0 * rowBytes + (size_t)part.x0 * 3;
    const Frame frame = {m_pImage + origin, m_pWork + origin, (int)w, h, rowBytes, b, m_nThreshold};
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
                return false;
            const Chunk chunk = {c, (int)std::min(columnsPerChunk, columns - c), y,
                                 std::min(rows, h - y)};
            PaintChunk(frame, chunk, run);
            const int64_t right = std::min(w, (c + chunk.columns) * b);
            m_changed.Mark({part.x0 + (int)(c * b), part.y0 + y, part.x0 + (int)right,
                            part.y0 + y + chunk.rows});
            m_nPumpCalls += (unsigned)(chunk.columns * chunk.rows - 1);   // the look was one
        }
    }
    return true;
}
