#include "dc.h"

#include "wnd.h"

namespace fw {

struct PaintDC::State {
    PAINTSTRUCT ps;
};

PaintDC::PaintDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd), m_pState(new State)
{
    m_hDC = BeginPaint(m_hWnd, &m_pState->ps);
}

PaintDC::~PaintDC()
{
    EndPaint(m_hWnd, &m_pState->ps);
    delete m_pState;
}

void PaintDC::FillBlack(const RECT& rect)
{
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(m_hDC, &rect, brush);
    DeleteObject(brush);
}

WindowDC::WindowDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd)
{
    m_hDC = GetDC(m_hWnd);
}

WindowDC::~WindowDC()
{
    if (m_hDC)
        ReleaseDC(m_hWnd, m_hDC);
}

void DrawDib(HDC hdc, int x, int y, int width, int height, const unsigned char* bits,
             int srcWidth, int srcHeight, int /*stride*/, const DibRect* src)
{
    const DibRect whole = {0, 0, srcWidth, srcHeight};
    if (src == nullptr)
        src = &whole;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = srcWidth;
    info.bmiHeader.biHeight = srcHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    StretchDIBits(hdc, x, y, width, height, src->x, src->y, src->width, src->height, bits, &info,
                  DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace fw
