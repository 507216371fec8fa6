#include "saver_wnd.h"

#include "image/picture_folder.h"
#include "image/picture_load.h"
#include "random.h"
#include "style_runs.h"
#include "res/resource.h"

CSaverWnd::CSaverWnd(BOOL bAutoDelete)
    : m_pImage(nullptr), m_pWork(nullptr), m_nWidth(0), m_nHeight(0), m_bStop(FALSE),
      m_bAutoDelete(bAutoDelete)
{
    LoadSettings();
    SeedSaverRand();   // before the load: a folder's order is drawn from it
    LoadGif();         // the show takes the result
}

CSaverWnd::~CSaverWnd()
{
    delete[] m_pImage;
    m_pImage = nullptr;
    delete[] m_pWork;
    m_pWork = nullptr;
}

BOOL CSaverWnd::Create(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, HWND hParent, UINT,
                       void*)
{
    // Registered with the first window; later windows get the same class back.
    std::string className = RegisterWindowClass(CS_HREDRAW | CS_VREDRAW, IDC_TRANSPARENT);
    // A window that could not be made may have deleted itself.
    if (!CreateEx(dwExStyle, className, dwStyle, rect, hParent))
        return FALSE;
    m_hHost = hParent;
    return TRUE;
}

void CSaverWnd::PostNcDestroy()
{
    if (!m_bAutoDelete)
        return;
    if (m_nShowDepth > 0)
        m_bDeletePending = true;
    else
        delete this;
}

LRESULT CSaverWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        if (Default(msg, wParam, lParam) == -1)
            return -1;
        return OnCreate();
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SHOW_START:
        return OnShowMessage(msg);
    default:
        if (StyleOfMessage(msg) >= 0)
            return OnShowMessage(msg);
        return Default(msg, wParam, lParam);
    }
}

LRESULT CSaverWnd::OnCreate()
{
    PostMessage(WM_SHOW_START, 0, 0);
    return 0;
}

void CSaverWnd::OnPaint()
{
    fw::PaintDC paint(*this);
    paint.FillBlack(GetClientRect());
    m_changed.MarkAll();   // the black covered the whole picture
    // Drawn through a context of the whole window, not the paint context's clipped region.
    fw::WindowDC dc(*this);
    if (dc.m_hDC)
        PresentBuffer(dc.m_hDC);
}

void CSaverWnd::OnClose()
{
    m_bStop = TRUE;
    Default(WM_CLOSE, 0, 0);
}

void CSaverWnd::OnDestroy()
{
    m_bStop = TRUE;
    Default(WM_DESTROY, 0, 0);
}

// The show runs here; a close or destruction dispatched inside it defers the deletion until
// the outermost such handler has returned.
LRESULT CSaverWnd::OnShowMessage(UINT msg)
{
    ++m_nShowDepth;
    if (msg == WM_SHOW_START)
        RunScheduler();
    else
        RunSingleEffect(msg);
    if (--m_nShowDepth == 0 && m_bDeletePending)
        delete this;
    return 0;
}
