/*
 * Stands in for real drawing by appending a description of each operation to the drawings list in
 * headless::State(). Window handles are recast as device contexts, so a record tells which window
 * was drawn to. The free functions and both context classes share that one list, which keeps the
 * order of calls.
 */
#include "dc.h"

#include "test_hooks.h"
#include "wnd.h"

#include <algorithm>

namespace fw {

namespace {

// Appends a drawing of the kind to the record and gives it, for the caller's other fields.
headless::Drawing& Record(headless::Drawing::Kind kind, HDC hdc, const RECT& rect, const RECT& clip)
{
    headless::Drawing d;
    d.kind = kind;
    d.hdc = hdc;
    d.rect = rect;
    d.clip = clip;
    headless::State().drawings.push_back(std::move(d));
    return headless::State().drawings.back();
}

}  // namespace

struct PaintDC::State {};

PaintDC::PaintDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd), m_pState(nullptr)
{
    m_hDC = reinterpret_cast<HDC>(m_hWnd);
}

PaintDC::~PaintDC() = default;

void PaintDC::FillBlack(const RECT& rect)
{
    // The qualifier is needed: inside the class, the plain name finds this member and not the free
    // function.
    fw::FillBlack(m_hDC, rect);
}

void FillBlack(HDC hdc, const RECT& rect)
{
    Record(headless::Drawing::kFillBlack, hdc, rect, {0, 0, 0, 0});
}

WindowDC::WindowDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd)
{
    // Without a live window m_hDC stays null, nothing is recorded, and the destructor skips its
    // hook.
    if (!IsWindowHandle(m_hWnd))
        return;
    m_hDC = reinterpret_cast<HDC>(m_hWnd);
    Record(headless::Drawing::kWindowDC, m_hDC, {0, 0, 0, 0}, {0, 0, 0, 0});
}

WindowDC::~WindowDC()
{
    if (m_hDC && headless::State().onWindowDCReleased)
        headless::State().onWindowDCReleased();
}

void DrawDib(HDC hdc, const RECT& dest, const RECT& clip, const unsigned char* bits, int srcWidth,
             int srcHeight, int stride, const DibRect* src)
{
    headless::Drawing& d = Record(headless::Drawing::kDib, hdc, dest, clip);
    d.srcWidth = srcWidth;
    d.srcHeight = srcHeight;
    d.stride = stride;
    d.src = src ? *src : DibRect{0, 0, srcWidth, srcHeight};
    // Copies the whole source bitmap even when src names a part; max turns a negative height into
    // zero bytes rather than a huge size_t.
    if (headless::State().keepDibBits)
        d.bits.assign(bits, bits + (size_t)stride * std::max(srcHeight, 0));
}

void DrawMessageText(HDC hdc, const RECT& area, const std::string& text)
{
    Record(headless::Drawing::kText, hdc, area, area).text = text;
}

}  // namespace fw
