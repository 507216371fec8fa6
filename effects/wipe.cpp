// Wipe and EraseWipe: three sweeps of columns, one colour channel each (blue from the left, red
// from the right, green from the left), copying the channel from the source or writing 0. Each
// picture part of the buffers (a monitor's own picture) is swept at once, from its own edge.
#include "image/channel.h"
#include "saver/saver_wnd.h"

#include <cstddef>
#include <vector>
#include <xmmintrin.h>   // _mm_prefetch: SSE, which every x86-64 processor has

namespace {

// Rows the writing asks memory for ahead of the row it writes: a row is a new page and new
// cache lines, which the processor does not foresee.
const int kPrefetchRows = 16;

void Prefetch(const unsigned char* from, size_t bytes)
{
    for (size_t i = 0; i < bytes; i += 64)
        _mm_prefetch((const char*)from + i, _MM_HINT_T0);
    _mm_prefetch((const char*)from + bytes - 1, _MM_HINT_T0);
}

// Columns first .. end - 1 of one channel in rows y0 .. y1 - 1, copied from the source or made
// 0, row by row.
void WipeColumns(CSaverWnd& wnd, int nChannel, BOOL bErase, int first, int end, int y0, int y1)
{
    const size_t stride = (size_t)wnd.m_nWidth * 3;
    const size_t o = (size_t)first * 3 + ChannelByte(nChannel);
    const size_t span = (size_t)(end - first) * 3 - 2;
    wnd.m_changed.Mark({first, y0, end, y1});
    // Held here: the byte stores could alias the window's members, which would be read again.
    unsigned char* const workRows = wnd.m_pWork;
    const unsigned char* const imageRows = wnd.m_pImage;
    for (int y = y0; y < y1; ++y) {
        unsigned char* work = workRows + (size_t)y * stride + o;
        const unsigned char* image = imageRows + (size_t)y * stride + o;
        if (y + kPrefetchRows < y1) {
            Prefetch(work + kPrefetchRows * stride, span);
            if (!bErase)
                Prefetch(image + kPrefetchRows * stride, span);
        }
        if (bErase) {   // two loops: the compiler does not split one on the flag
            for (int x = first; x < end; ++x, work += 3)
                *work = 0;
        } else {
            for (int x = first; x < end; ++x, work += 3, image += 3)
                *work = *image;
        }
    }
}

// The columns of a sweep that are done but not yet written. A column alone walks the whole
// height of both buffers a row apart, a cache line and often a page a row; the columns between
// two presentations are written together, row by row, before anything can look at the frame:
// a presentation, or a message, whose handler may paint.
class HeldColumns {
public:
    HeldColumns(CSaverWnd& wnd, int nChannel, BOOL bErase, const BufferRect& part)
        : m_wnd(wnd), m_nChannel(nChannel), m_bErase(bErase), m_part(part)
    {
    }

    void Add(int x)
    {
        if (m_first < m_end && x != m_first - 1 && x != m_end)
            Write();   // not next to them: a message's handler moved m_nWipeColumn
        if (m_first == m_end)
            m_first = m_end = x;
        m_first = x < m_first ? x : m_first;
        m_end = x >= m_end ? x + 1 : m_end;
    }

    void Write()
    {
        if (m_first < m_end)
            WipeColumns(m_wnd, m_nChannel, m_bErase, m_first, m_end, m_part.y0, m_part.y1);
        m_first = m_end = 0;
    }

    // The part's column t steps into a sweep from its left (nStep 1) or right edge; -1 past it.
    int ColumnAt(int t, int nStep) const
    {
        if (t < 0 || t >= m_part.x1 - m_part.x0)
            return -1;
        return nStep > 0 ? m_part.x0 + t : m_part.x1 - 1 - t;
    }

    static void WriteThem(void* held)
    {
        for (HeldColumns& h : *static_cast<std::vector<HeldColumns>*>(held))
            h.Write();
    }

private:
    CSaverWnd& m_wnd;
    int m_nChannel;
    BOOL m_bErase;
    BufferRect m_part;
    int m_first = 0, m_end = 0;
};

// One sweep from column nFirst in steps of nStep until it leaves the widest picture part or
// the stop flag is set; presents after every m_nGranularity + 1 columns. Each column is
// WipeColumn's step, made in every part, its writes held back.
void WipeSweep(CSaverWnd& wnd, int nChannel, BOOL bErase, int nFirst, int nStep)
{
    std::vector<HeldColumns> held;
    for (const BufferRect& part : wnd.PictureParts())
        held.emplace_back(wnd, nChannel, bErase, part);
    const int widest = wnd.WidestPart();
    int counter = 0;
    for (wnd.m_nWipeColumn = nFirst; wnd.m_nWipeColumn >= 0 && wnd.m_nWipeColumn < wnd.m_nWidth;
         wnd.m_nWipeColumn += nStep) {
        const int t = (wnd.m_nWipeColumn - nFirst) * nStep;   // steps into the sweep
        if (wnd.m_bStop || t >= widest)
            break;
        wnd.PumpWaitingMessage(HeldColumns::WriteThem, &held);
        const int at = (wnd.m_nWipeColumn - nFirst) * nStep;   // a handler may have moved it
        for (HeldColumns& h : held) {
            const int x = h.ColumnAt(at, nStep);
            if (!wnd.m_bStop && x >= 0 && x < wnd.m_nWidth && wnd.m_pImage && wnd.m_pWork)
                h.Add(x);
            if (counter >= wnd.m_nGranularity)   // this step presents
                h.Write();
        }
        wnd.CountStep(counter);
    }
    HeldColumns::WriteThem(&held);
}

}  // namespace

void CSaverWnd::ShowWipe(BOOL bErase)
{
    WipeSweep(*this, 2, bErase, 0, 1);
    WipeSweep(*this, 0, bErase, m_nWidth - 1, -1);
    WipeSweep(*this, 1, bErase, 0, 1);
    ShowWorkIfShowing();
}

void CSaverWnd::WipeColumn(int nChannel, BOOL bErase)
{
    if (m_bStop)
        return;
    PumpWaitingMessage();
    if (m_bStop)
        return;
    const int x = m_nWipeColumn;
    if (x < 0 || x > m_nWidth - 1 || !m_pImage || !m_pWork)
        return;
    WipeColumns(*this, nChannel, bErase, x, x + 1, 0, m_nHeight);
}
