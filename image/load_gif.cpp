// The image load of the saver window. A drawing run opens no box: nobody may be there to
// answer it, so the window keeps the reason and draws it instead. LoadGif, which the
// constructor calls, only starts the read; the show takes its result once it has ended, and
// until then the window answers its messages: it shows black, and input ends the run at once,
// however long the read takes. A folder's next picture is read while the current one is shown.
#include "image/lay_on_monitors.h"
#include "image/picture_folder.h"
#include "image/picture_load.h"
#include "platform/folder.h"
#include "platform/memory.h"
#include "saver/random.h"
#include "saver/saver_wnd.h"

namespace {

// Longest wait for a message while the picture is read; the read's end wakes it earlier.
const DWORD kReadWaitMs = 100;

}  // namespace

void CSaverWnd::LoadGif()
{
    if (fw::IsFolder(m_strGifName)) {
        m_pFolder = std::make_unique<PictureFolder>(m_strGifName);
        // Pictures for each monitor wait for the window, which knows its monitors.
        if (m_nMultiMonitor != 1)
            m_pLoad = m_pFolder->ReadNext((unsigned)SaverRand());
    } else {
        m_pFolder.reset();
        m_pLoad = std::make_unique<PictureLoad>(m_strGifName);
    }
}

// The window has either both buffers or none. When a folder has no picture to give (it is
// gone, unreadable or empty for a while), the one shown stays; the next read, which the next
// drawing pick takes, tries the folder again.
void CSaverWnd::FinishLoadGif()
{
    if (!m_pLoad)
        return;
    LoadedPicture picture = m_pLoad->Take();
    m_pLoad.reset();
    if (!picture.image && m_pFolder && m_pWork)
        return;
    // What was there before, a picture or a message, may lie outside the new picture.
    m_bNewPlace = m_pWork != nullptr || !m_strLoadError.empty();
    // For the folder's next read, which starts as soon as this one is taken.
    const size_t bytes = size_t(m_nWidth) * size_t(m_nHeight) * 3;
    fw::GiveBackBuffer(m_pImage, bytes);
    fw::GiveBackBuffer(m_pWork, bytes);
    m_pImage = picture.image.release();
    m_pWork = picture.work.release();
    m_nWidth = picture.width;
    m_nHeight = picture.height;
    m_strLoadError = picture.error;
    m_pBlackWork = m_pWork;
    m_bPictureDrawn = false;
    m_laidParts = std::move(picture.parts);
    PlacePicture();
}

std::unique_ptr<PictureLoad> CSaverWnd::ReadFromFolder()
{
    const std::vector<RECT> areas = PresentAreas();
    if (m_nMultiMonitor != 1 || areas.size() < 2)
        return m_pFolder->ReadNext((unsigned)SaverRand());
    const FitMode mode = FitModeFromSetting(m_nFitMode);
    return m_pFolder->ReadNext((unsigned)SaverRand(), areas.size(),
                               [areas, mode](std::vector<LoadedPicture>& pictures) {
                                   return LayOnMonitors(pictures, areas, mode);
                               });
}

// A folder read held back for the window (no picture, no message yet) starts here.
void CSaverWnd::WaitForPicture()
{
    if (m_pFolder && !m_pLoad && !m_pWork && m_strLoadError.empty())
        m_pLoad = ReadFromFolder();
    while (m_pLoad && !m_pLoad->Done() && !m_bStop)
        WaitAndPump(kReadWaitMs);
    if (m_pLoad && m_pLoad->Done())
        FinishLoadGif();
    if (m_pFolder && !m_pLoad)
        m_pLoad = ReadFromFolder();
}

void CSaverWnd::NextPicture()
{
    if (m_pFolder && m_bPictureDrawn)
        WaitForPicture();
    m_bPictureDrawn = true;
}
