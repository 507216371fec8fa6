// Puts the work buffer on the screen: centred at the image's own size, shrunk to the window's
// height when the image is taller, never enlarged, cut off at both sides when wider.
#include "saver_wnd.h"

#include "image/gif_reader.h"

#include <cstdint>
#include <memory>

void CSaverWnd::PresentBuffer(HDC hdc)
{
    if (m_pWork == nullptr || hdc == nullptr)
        return;
    int stride = 0;
    std::unique_ptr<unsigned char[]> bits(
        CGifReader().MakeDibBits(m_pWork, m_nWidth, m_nHeight, stride));
    if (!bits)
        return;   // no room this time; the next presentation tries again

    const RECT rc = GetClientRect();
    const int clientHeight = rc.bottom - rc.top;
    int width = m_nWidth;
    int height = m_nHeight;
    if (height > clientHeight) {
        // A loaded image has a height of at least 1, so this never divides by 0.
        height = clientHeight;
        width = (int)((uint32_t)m_nWidth * (uint32_t)clientHeight / (uint32_t)m_nHeight);
    }
    const int x = (rc.right - width - rc.left) / 2;
    const int y = (rc.bottom - height - rc.top) / 2;
    fw::DrawDib(hdc, x, y, width, height, bits.get(), m_nWidth, m_nHeight, stride);
}
