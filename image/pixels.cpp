// The pixel operations through which the effects reveal and clear the picture: each is a
// bounds test and a copy of at most three bytes.
#include "image/channel.h"
#include "saver/saver_wnd.h"

#include <cstddef>

namespace {

size_t Offset(uint32_t x, uint32_t y, int width)
{
    return (static_cast<size_t>(y) * static_cast<uint32_t>(width) + x) * 3;
}

}  // namespace

void CSaverWnd::RevealPixel(uint32_t x, uint32_t y, uint32_t& colour)
{
    colour = 0;
    // Unsigned comparisons: a coordinate that went negative is out of range.
    if (m_pImage == nullptr || m_pWork == nullptr || x >= static_cast<uint32_t>(m_nWidth) ||
        y >= static_cast<uint32_t>(m_nHeight)) {
        return;
    }
    const size_t o = Offset(x, y, m_nWidth);
    m_pWork[o] = m_pImage[o];
    m_pWork[o + 1] = m_pImage[o + 1];
    m_pWork[o + 2] = m_pImage[o + 2];
    colour = m_pImage[o] | (uint32_t(m_pImage[o + 1]) << 8) | (uint32_t(m_pImage[o + 2]) << 16);
}

void CSaverWnd::ClearPixel(uint32_t x, uint32_t y)
{
    if (m_pImage == nullptr || m_pWork == nullptr || x >= static_cast<uint32_t>(m_nWidth) ||
        y >= static_cast<uint32_t>(m_nHeight)) {
        return;
    }
    const size_t o = Offset(x, y, m_nWidth);
    m_pWork[o] = 0;
    m_pWork[o + 1] = 0;
    m_pWork[o + 2] = 0;
}

int CSaverWnd::RevealChannel(int nChannel, int x, int y)
{
    if (m_pImage == nullptr || m_pWork == nullptr) return 0;
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight) return 0;
    const size_t b = ChannelByte(nChannel);
    const size_t o = Offset(static_cast<uint32_t>(x), static_cast<uint32_t>(y), m_nWidth) + b;
    m_pWork[o] = m_pImage[o];
    return m_pImage[o];
}
