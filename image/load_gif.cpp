// The image load of the saver window: the decoded picture bottom-up as the source, and a
// black work buffer of the same size. A drawing run opens no box: nobody may be there to
// answer it, so the window keeps the reason and draws it instead.
#include "image/gif_reader.h"
#include "image/read_picture.h"
#include "saver/saver_wnd.h"

#include <cstddef>
#include <cstring>
#include <new>

void CSaverWnd::LoadGif()
{
    const std::string path = m_strGifName;
    CGifReader reader;
    // Whatever happens below, the window has either both buffers or none.
    delete[] m_pImage;
    delete[] m_pWork;
    m_pImage = nullptr;
    m_pWork = nullptr;
    m_nWidth = 0;
    m_nHeight = 0;
    m_strLoadError.clear();

    int width = 0;
    int height = 0;
    unsigned char* image = ReadPicture(reader, path, &width, &height);
    if (image == nullptr) {
        m_strLoadError = reader.m_strError;
        return;
    }
    // GIF rows come top-first; the buffers keep them bottom-up, as the bitmap is drawn.
    if (!reader.FlipRows(image, static_cast<uint32_t>(width) * 3, height)) {
        delete[] image;
        return;
    }
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    unsigned char* work = new (std::nothrow) unsigned char[size];
    if (work == nullptr) {
        m_strLoadError = "Uh";
        delete[] image;
        return;
    }
    std::memset(work, 0, size);
    m_pImage = image;
    m_pWork = work;
    m_nWidth = width;
    m_nHeight = height;
    m_pBlackWork = work;
}
