// The frame as the system draws it. The work buffer is used as it is when its rows need no
// padding; otherwise one copy with rows padded to 4 bytes is kept for the window's life and
// brought up to date only where the frame changed.
#pragma once
#include "dirty_region.h"

#include <memory>

class DibFrame {
public:
    // Whether the next presentation must be whole: a new work buffer or a new size.
    bool IsStale(const unsigned char* work, int width, int height) const;
    // The bits to draw, with the rectangles brought up to date, and their stride; null when
    // no room for the copy can be had (the next call tries again).
    const unsigned char* Update(const unsigned char* work, int width, int height,
                                const BufferRect* rects, int nRects, int& stride);

private:
    std::unique_ptr<unsigned char[]> m_pPadded;
    const unsigned char* m_pWork = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nStride = 0;
};
