#include "dc.h"

#include "image/area_shrink.h"
#include "utf.h"
#include "wnd.h"

#include <algorithm>
#include <cstdlib>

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
    fw::FillBlack(m_hDC, rect);
}

void FillBlack(HDC hdc, const RECT& rect)
{
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(hdc, &rect, brush);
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

namespace {

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Drawing is limited to the rectangle until the returned state is restored.
int ClipTo(HDC hdc, const RECT& clip)
{
    int saved = SaveDC(hdc);
    IntersectClipRect(hdc, clip.left, clip.top, clip.right, clip.bottom);
    return saved;
}

BITMAPINFO Info24(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Shrinks the visible part of the draw by our own averaging, then draws it at full size: the
// system's halftone costs several times as much under Wine. False when it cannot be done.
bool DrawShrunk(HDC hdc, const RECT& dest, const RECT& clip, const unsigned char* bits,
                int stride, const DibRect& src)
{
    const RECT visible = Intersection(dest, clip);
    const int vw = visible.right - visible.left, vh = visible.bottom - visible.top;
    if (vw <= 0 || vh <= 0)
        return true;
    const size_t outStride = ((size_t)vw * 3 + 3) & ~(size_t)3;   // a bitmap's rows
    const unsigned char* out = ShrinkVisible(bits, stride, src, dest, visible, outStride);
    if (!out)
        return false;
    const BITMAPINFO info = Info24(vw, vh);
    SetDIBitsToDevice(hdc, visible.left, visible.top, vw, vh, 0, 0, 0, vh, out, &info,
                      DIB_RGB_COLORS);
    return true;
}

}  // namespace

void DrawDib(HDC hdc, const RECT& dest, const RECT& clip, const unsigned char* bits, int srcWidth,
             int srcHeight, int stride, const DibRect* src)
{
    const DibRect whole = {0, 0, srcWidth, srcHeight};
    if (src == nullptr)
        src = &whole;
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    const bool shrinking = width < src->width || height < src->height;
    if (shrinking && DrawShrunk(hdc, dest, clip, bits, stride, *src))
        return;
    const BITMAPINFO info = Info24(srcWidth, srcHeight);
    // The default mode ANDs the pixels it drops, which darkens a shrunk picture. The system
    // wants the brush origin set after choosing halftone.
    if (shrinking) {
        SetStretchBltMode(hdc, HALFTONE);
        SetBrushOrgEx(hdc, 0, 0, nullptr);
    } else {
        SetStretchBltMode(hdc, COLORONCOLOR);
    }
    const bool clipped = !Inside(dest, clip);
    const int saved = clipped ? ClipTo(hdc, clip) : 0;
    StretchDIBits(hdc, dest.left, dest.top, width, height, src->x, src->y, src->width, src->height,
                  bits, &info, DIB_RGB_COLORS, SRCCOPY);
    if (clipped)
        RestoreDC(hdc, saved);
}

namespace {

// The system's small font, made as tall as a fortieth of the height when that is taller; null
// when no font can be made.
HFONT MessageFont(int height)
{
    LOGFONTW font = {};
    if (!GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font))
        return nullptr;
    font.lfHeight = -std::max(std::abs((int)font.lfHeight), height / 40);
    font.lfWidth = 0;
    font.lfQuality = ANTIALIASED_QUALITY;
    return CreateFontIndirectW(&font);
}

}  // namespace

void DrawMessageText(HDC hdc, const RECT& area, const std::string& text)
{
    const std::wstring wide = Widen(text);
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
    const int saved = ClipTo(hdc, area);
    HFONT font = MessageFont(area.bottom - area.top);
    SelectObject(hdc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(hdc, RGB(192, 192, 192));
    // Opaque on black, so that drawing the same text again changes nothing.
    SetBkColor(hdc, RGB(0, 0, 0));
    SetBkMode(hdc, OPAQUE);
    RECT box = area;
    DrawTextW(hdc, wide.c_str(), (int)wide.size(), &box, format | DT_CALCRECT);
    // Centred in height too; a text taller than the area shows its beginning.
    const int textHeight = box.bottom - box.top;
    RECT place = area;
    place.top = area.top + std::max(0, (int)(area.bottom - area.top - textHeight) / 2);
    place.bottom = place.top + textHeight;
    DrawTextW(hdc, wide.c_str(), (int)wide.size(), &place, format);
    RestoreDC(hdc, saved);   // the font is deselected with the rest
    if (font)
        DeleteObject(font);
}

}  // namespace fw
