// The image load of the saver window. A drawing run opens no box: nobody may be there to
// answer it, so the window keeps the reason and draws it instead. LoadGif, which the
// constructor calls, only starts the read; Create takes its result once the window is made, so
// the read overlaps the slow making of the window.
#include "image/picture_load.h"
#include "saver/saver_wnd.h"

void CSaverWnd::LoadGif()
{
    m_pLoad = std::make_unique<PictureLoad>(m_strGifName);
}

// The window has either both buffers or none.
void CSaverWnd::FinishLoadGif()
{
    if (!m_pLoad)
        return;
    LoadedPicture picture = m_pLoad->Take();
    m_pLoad.reset();
    delete[] m_pImage;
    delete[] m_pWork;
    m_pImage = picture.image.release();
    m_pWork = picture.work.release();
    m_nWidth = picture.width;
    m_nHeight = picture.height;
    m_strLoadError = picture.error;
    m_pBlackWork = m_pWork;
}
