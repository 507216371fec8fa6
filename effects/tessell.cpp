// Tessell: the picture as vertical strips of runs of similar colour, each pass with blocks half
// as wide and a threshold one lower, until the blocks would be 1 pixel wide.
#include "saver/saver_wnd.h"

#include <cstddef>
#include <cstdlib>
#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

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

namespace {

// A pass walks up a column of blocks, one row apart in memory: without a hint each row's sample
// and paint wait for memory. Asked for this many rows ahead.
const int kPrefetchRows = 16;

void Prefetch(const unsigned char* p)
{
#if defined(__SSE__) || defined(_M_X64)
    _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
#else
    (void)p;
#endif
}

// Whether the sample strays more than the threshold from the run colour in any byte.
bool BreaksRun(const unsigned char* sample, const unsigned char* run, int threshold)
{
    for (int k = 0; k < 3; ++k)
        if (std::abs((int)sample[k] - (int)run[k]) > threshold)
            return true;
    return false;
}

}  // namespace

// The run state carries over from one block column to the next: a column that ends inside a
// run starts the next column with the same colour.
void CSaverWnd::TessellPass()
{
    bool newRun = true;
    if (m_bStop)
        return;
    const int64_t w = m_nWidth;
    const int64_t b = m_nBlockSize;
    if (b < 1 || m_pImage == nullptr || m_pWork == nullptr)
        return;   // a zero width would never leave the first block column
    unsigned char run[3] = {0, 0, 0};
    for (int64_t left = 0; left < w; left += b) {
        const int64_t right = left + b < w ? left + b : w;
        for (int y = 0; y < m_nHeight; ++y) {
            PumpWaitingMessage();
            if (m_bStop)
                return;
            const size_t row = (size_t)y * (size_t)w;
            const unsigned char* sample = m_pImage + (row + (size_t)left) * 3;
            if (newRun) {
                run[0] = sample[0];
                run[1] = sample[1];
                run[2] = sample[2];
                newRun = false;
            }
            unsigned char* out = m_pWork + (row + (size_t)left) * 3;
            if (y + kPrefetchRows < m_nHeight) {
                Prefetch(sample + kPrefetchRows * (size_t)w * 3);
                Prefetch(out + kPrefetchRows * (size_t)w * 3);
            }
            for (int64_t x = left; x < right; ++x, out += 3) {
                out[0] = run[0];
                out[1] = run[1];
                out[2] = run[2];
            }
            // Marked once its first row is painted: a paint in the first pump then still finds
            // the frame black when nothing was written.
            if (y == 0)
                m_changed.Mark({(int)left, 0, (int)right, m_nHeight});
            // Tested after the paint: the breaking row keeps the old colour.
            if (BreaksRun(sample, run, m_nThreshold))
                newRun = true;
        }
    }
}
