// The pixel operations through which the effects reveal and clear the picture: a bounds test,
// a copy of at most three bytes, and the pixel's mark in the changed region.
#pragma once
#include "image/channel.h"
#include "saver/saver_wnd.h"

#include <cstddef>

// The pixel's three bytes as b | g << 8 | r << 16.
inline uint32_t PixelColour(const unsigned char* p)
{
    return p[0] | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

inline size_t PixelOffset(uint32_t x, uint32_t y, int width)
{
    return (static_cast<size_t>(y) * static_cast<uint32_t>(width) + x) * 3;
}

// The bytes of the pixels left .. right of row y that lie in the picture, from begin up to end;
// false when none do or no image is loaded. For effects that write whole spans at once.
inline bool SpanBytes(const CSaverWnd& w, int left, int right, int y, size_t& begin, size_t& end)
{
    if (w.m_pImage == nullptr || w.m_pWork == nullptr || y < 0 || y >= w.m_nHeight)
        return false;
    if (left < 0) left = 0;
    if (right >= w.m_nWidth) right = w.m_nWidth - 1;
    if (right < left)
        return false;
    begin = PixelOffset((uint32_t)left, (uint32_t)y, w.m_nWidth);
    end = PixelOffset((uint32_t)right + 1, (uint32_t)y, w.m_nWidth);
    return true;
}

inline void CSaverWnd::RevealPixel(uint32_t x, uint32_t y, uint32_t& colour)
{
    colour = 0;
    // Unsigned comparisons: a coordinate that went negative is out of range.
    if (m_pImage == nullptr || m_pWork == nullptr || x >= static_cast<uint32_t>(m_nWidth) ||
        y >= static_cast<uint32_t>(m_nHeight)) {
        return;
    }
    const size_t o = PixelOffset(x, y, m_nWidth);
    m_pWork[o] = m_pImage[o];
    m_pWork[o + 1] = m_pImage[o + 1];
    m_pWork[o + 2] = m_pImage[o + 2];
    m_changed.MarkPixel((int)x, (int)y);
    colour = PixelColour(m_pImage + o);
}

inline void CSaverWnd::ClearPixel(uint32_t x, uint32_t y)
{
    if (m_pImage == nullptr || m_pWork == nullptr || x >= static_cast<uint32_t>(m_nWidth) ||
        y >= static_cast<uint32_t>(m_nHeight)) {
        return;
    }
    const size_t o = PixelOffset(x, y, m_nWidth);
    m_pWork[o] = 0;
    m_pWork[o + 1] = 0;
    m_pWork[o + 2] = 0;
    m_changed.MarkPixel((int)x, (int)y);
}

inline int CSaverWnd::RevealChannel(int nChannel, int x, int y)
{
    if (m_pImage == nullptr || m_pWork == nullptr) return 0;
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nHeight) return 0;
    const size_t o = PixelOffset(static_cast<uint32_t>(x), static_cast<uint32_t>(y), m_nWidth) +
                     ChannelByte(nChannel);
    m_pWork[o] = m_pImage[o];
    m_changed.MarkPixel(x, y);
    return m_pImage[o];
}
