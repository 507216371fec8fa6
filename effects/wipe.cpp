// Wipe and EraseWipe: three sweeps of columns, one colour channel each (blue from the left, red
// from the right, green from the left), copying the channel from the source or writing 0.
#include "image/channel.h"
#include "saver/saver_wnd.h"

#include <cstddef>

namespace {

// One sweep from column nFirst in steps of nStep until it leaves the picture or the stop flag
// is set; presents after every m_nGranularity + 1 columns.
void WipeSweep(CSaverWnd& wnd, int nChannel, BOOL bErase, int nFirst, int nStep)
{
    int counter = 0;
    for (wnd.m_nWipeColumn = nFirst; wnd.m_nWipeColumn >= 0 && wnd.m_nWipeColumn < wnd.m_nWidth;
         wnd.m_nWipeColumn += nStep) {
        if (wnd.m_bStop)
            return;
        wnd.WipeColumn(nChannel, bErase);
        wnd.CountStep(counter);
    }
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
    int x = m_nWipeColumn;
    if (x < 0 || x > m_nWidth - 1 || !m_pImage || !m_pWork)
        return;
    size_t b = ChannelByte(nChannel);
    size_t stride = (size_t)m_nWidth * 3;
    size_t o = (size_t)x * 3 + b;
    m_changed.Mark({x, 0, x + 1, m_nHeight});
    for (int y = 0; y < m_nHeight; ++y, o += stride)
        m_pWork[o] = bErase ? 0 : m_pImage[o];
}
