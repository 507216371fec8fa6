// Tessell: the picture as vertical strips of runs of similar colour, each pass with blocks half
// as wide and a threshold one lower, until the blocks would be 1 pixel wide.
#include "image/pixels.h"
#include "saver/saver_wnd.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// The colour c (bytes b | g << 8 | r << 16) repeated 8 times: three 8-byte words, each starting
// one byte further into the pixel than the last. Little-endian, as every target is.
struct Pattern {
    uint64_t word[3];

    explicit Pattern(uint32_t c)
    {
        const uint64_t thrice = 1 | 1ull << 24 | 1ull << 48;   // c, c, and the first 2 bytes of c
        word[0] = c * thrice;
        word[1] = ((c >> 16) | ((c << 8) & 0xFFFF00u)) * thrice;
        word[2] = ((c >> 8) | ((c << 16) & 0xFF0000u)) * thrice;
    }
};

// Paints pixels of colour c from out on: 8 pixels at a time as three words, the rest with one
// 4-byte store a pixel, each store's fourth byte overwritten by the next, and the last pixel
// with three, as the next block may be painted already.
void FillPixels(unsigned char* out, size_t pixels, uint32_t c)
{
    const size_t n = pixels * 3;
    size_t o = 0;
    if (n >= 24) {
        const Pattern p(c);
        for (; n - o >= 24; o += 24)
            std::memcpy(out + o, p.word, 24);
    }
    if (o == n)
        return;
    for (; o + 3 < n; o += 3)
        std::memcpy(out + o, &c, 4);
    std::memcpy(out + o, &c, 3);
}

}  // namespace

// The run state carries over from one block column to the next: a column that ends inside a
// run starts the next column with the same colour. Every row of every block column is a step,
// but messages are looked for only every kPixelsPerLook painted pixels or so, and at least once
// a block column: a look for each row would cost more than its painting in narrow blocks.
void CSaverWnd::TessellPass()
{
    bool newRun = true;
    if (m_bStop)
        return;
    const int64_t w = m_nWidth;
    const int64_t b = m_nBlockSize;
    const int h = m_nHeight;
    if (b < 1 || h < 1 || m_pImage == nullptr || m_pWork == nullptr)
        return;   // a zero width would never leave the first block column
    const int64_t kPixelsPerLook = 16384;
    const int rowsPerLook = (int)std::min<int64_t>(h, std::max<int64_t>(1, kPixelsPerLook / b));
    const size_t rowBytes = (size_t)w * 3;
    uint32_t run = 0;
    int untilLook = 1;   // the pass's first row looks
    for (int64_t left = 0; left < w; left += b) {
        const size_t pixels = (size_t)(std::min(left + b, w) - left);
        const unsigned char* sample = m_pImage + (size_t)left * 3;
        unsigned char* out = m_pWork + (size_t)left * 3;
        for (int y = 0; y < h; ++y, sample += rowBytes, out += rowBytes) {
            if (--untilLook == 0) {
                untilLook = rowsPerLook;
                PumpWaitingMessage();
                if (m_bStop)
                    return;
            } else {
                ++m_nPumpCalls;   // a step all the same
            }
            if (y + kPrefetchRows < h) {
                Prefetch(sample + kPrefetchRows * rowBytes);
                Prefetch(out + kPrefetchRows * rowBytes);
            }
            const uint32_t s = PixelColour(sample);
            // A row that starts a run cannot break it, so the test may take the colour the run
            // had before this row: it then waits on the last test, not on this row's choice.
            const bool breaks = BreaksRun(s, run, m_nThreshold);
            run = newRun ? s : run;
            FillPixels(out, pixels, run);
            // Marked once its first row is painted: a paint in the first pump then still finds
            // the frame black when nothing was written.
            if (y == 0)
                m_changed.Mark({(int)left, 0, (int)(left + (int64_t)pixels), h});
            // The breaking row keeps the old colour; the next row starts afresh.
            newRun = !newRun & breaks;
        }
    }
}
