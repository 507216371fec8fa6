#include "dc.h"

#include "test_hooks.h"
#include "wnd.h"

#include <algorithm>

namespace fw {

struct PaintDC::State {};

PaintDC::PaintDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd), m_pState(nullptr)
{
    m_hDC = reinterpret_cast<HDC>(m_hWnd);
}

PaintDC::~PaintDC() = default;

void PaintDC::FillBlack(const RECT& rect)
{
    fw::FillBlack(m_hDC, rect);
}

void FillBlack(HDC hdc, const RECT& rect)
{
    headless::Drawing d;
    d.kind = headless::Drawing::kFillBlack;
    d.hdc = hdc;
    d.rect = rect;
    headless::State().drawings.push_back(d);
}

WindowDC::WindowDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd)
{
    if (!IsWindowHandle(m_hWnd))
        return;
    m_hDC = reinterpret_cast<HDC>(m_hWnd);
    headless::Drawing d;
    d.kind = headless::Drawing::kWindowDC;
    d.hdc = m_hDC;
    headless::State().drawings.push_back(d);
}

WindowDC::~WindowDC() = default;

void DrawDib(HDC hdc, const RECT& dest, const RECT& clip, const unsigned char* bits, int srcWidth,
             int srcHeight, int stride, const DibRect* src)
{
    headless::Drawing d;
    d.kind = headless::Drawing::kDib;
    d.hdc = hdc;
    d.rect = dest;
    d.clip = clip;
    d.srcWidth = srcWidth;
    d.srcHeight = srcHeight;
    d.stride = stride;
    d.src = src ? *src : DibRect{0, 0, srcWidth, srcHeight};
    if (headless::State().keepDibBits)
        d.bits.assign(bits, bits + (size_t)stride * std::max(srcHeight, 0));
    headless::State().drawings.push_back(std::move(d));
}

void DrawMessageText(HDC hdc, const RECT& area, const std::string& text)
{
    headless::Drawing d;
    d.kind = headless::Drawing::kText;
    d.hdc = hdc;
    d.rect = area;
    d.clip = area;
    d.text = text;
    headless::State().drawings.push_back(std::move(d));
}

}  // namespace fw
