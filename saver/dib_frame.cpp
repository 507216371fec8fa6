/*
 * Hands out frame bits whose rows start on 4-byte boundaries: the caller's own buffer when it
 * already fits, else a padded copy, rebuilt for a new buffer or size and otherwise patched by
 * rectangle.
 */
#include "dib_frame.h"

#include "image/gif_reader.h"

#include <cstddef>
#include <cstring>

bool DibFrame::IsStale(const unsigned char* work, int width, int height) const
{
    return work != m_pWork || width != m_nWidth || height != m_nHeight;
}

const unsigned char* DibFrame::Update(const unsigned char* work, int width, int height,
                                      const BufferRect* rects, int nRects, int& stride)
{
    const size_t rowBytes = (size_t)width * 3;
    // A width of 640 gives 1920 bytes a row, used as is; 638 gives 1914, which needs two more.
    if (rowBytes % 4 == 0) {
        m_pPadded.reset();
        m_pWork = work;
        m_nWidth = width;
        m_nHeight = height;
        stride = (int)rowBytes;
        return work;
    }
    if (m_pPadded == nullptr || IsStale(work, width, height)) {
        m_pPadded.reset(CGifReader().MakeDibBits(work, width, height, m_nStride));
        m_pWork = m_pPadded ? work : nullptr;
        m_nWidth = width;
        m_nHeight = height;
        stride = m_nStride;
        return m_pPadded.get();
    }
    // Nothing is clipped here, so the rectangles must already lie inside the frame, as
    // DirtyRegion::Take leaves them.
    for (int i = 0; i < nRects; ++i) {
        const BufferRect& r = rects[i];
        const size_t bytes = (size_t)(r.x1 - r.x0) * 3;
        for (int y = r.y0; y < r.y1; ++y)
            std::memcpy(&m_pPadded[(size_t)y * m_nStride + (size_t)r.x0 * 3],
                        work + (size_t)y * rowBytes + (size_t)r.x0 * 3, bytes);
    }
    stride = m_nStride;
    return m_pPadded.get();
}
