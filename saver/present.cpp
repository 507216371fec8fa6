// Puts the work buffer on the screen, the same frame into every area of the window; a window
// without a picture shows why in each area instead.
#include "saver_wnd.h"

#include "picture_rect.h"

#include "image/gif_reader.h"

#include <memory>

std::vector<RECT> CSaverWnd::PresentAreas() const
{
    return {GetClientRect()};
}

void CSaverWnd::PresentBuffer(HDC hdc)
{
    if (hdc == nullptr)
        return;
    if (m_pWork == nullptr) {
        if (!m_strLoadError.empty())
            for (const RECT& area : PresentAreas())
                fw::DrawMessageText(hdc, area, m_strLoadError);
        return;
    }
    int stride = 0;
    std::unique_ptr<unsigned char[]> bits(
        CGifReader().MakeDibBits(m_pWork, m_nWidth, m_nHeight, stride));
    if (!bits)
        return;   // no room this time; the next presentation tries again
    for (const RECT& area : PresentAreas())
        PresentInArea(hdc, area, bits.get(), stride);
}

// A picture cut off at the sides stays inside its area, off the neighbouring monitor.
void CSaverWnd::PresentInArea(HDC hdc, const RECT& area, const unsigned char* bits, int stride)
{
    const RECT dest = PictureRect(area, m_nWidth, m_nHeight);
    fw::DrawDib(hdc, dest, area, bits, m_nWidth, m_nHeight, stride);
}
