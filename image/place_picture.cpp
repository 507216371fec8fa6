// The picture's size on the screen. Fitted or filling, a picture that some area shows larger
// than it is gets enlarged here, once, to the largest size an area gives it, so that every
// presentation draws it at that size or shrinks it by the area average, and no effect step
// pays for the enlargement. When the enlarged buffers would not fit in memory, the picture
// keeps its size and the presentation stretches it.
#include "image/enlarge.h"
#include "image/fit_mode.h"
#include "image/picture_memory.h"
#include "saver/picture_rect.h"
#include "saver/saver_wnd.h"

#include <algorithm>
#include <cstring>
#include <new>

void CSaverWnd::PlacePicture()
{
    m_nPictureWidth = m_nWidth;
    m_nPictureHeight = m_nHeight;
    if (!m_pImage || !m_pWork)
        return;
    int width = m_nWidth, height = m_nHeight;
    for (const RECT& area : FrameAreas()) {
        const RECT place = PictureRect(area, m_nWidth, m_nHeight, FitModeFromSetting(m_nFitMode));
        // One scale for both sides: the area that gives the widest gives the tallest.
        width = std::max(width, int(place.right - place.left));
        height = std::max(height, int(place.bottom - place.top));
    }
    if ((width == m_nWidth && height == m_nHeight) || !PictureFits(width, height))
        return;
    std::unique_ptr<unsigned char[]> image =
        EnlargePicture(m_pImage, m_nWidth, m_nHeight, width, height);
    const size_t size = size_t(width) * size_t(height) * 3;
    std::unique_ptr<unsigned char[]> work(image ? new (std::nothrow) unsigned char[size] : nullptr);
    if (!work)
        return;
    std::memset(work.get(), 0, size);
    delete[] m_pImage;
    delete[] m_pWork;
    m_pImage = image.release();
    m_pWork = work.release();
    m_pBlackWork = m_pWork;
    m_nWidth = width;
    m_nHeight = height;
}
