// Device contexts: the paint context of WM_PAINT and a context for the whole window, and the
// drawing operations the program needs.
#pragma once
#include "sys.h"
#include <algorithm>
#include <string>

namespace fw {

class Wnd;

class PaintDC {
public:
    explicit PaintDC(Wnd& wnd);
    ~PaintDC();
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    // Fills the rectangle with a solid black brush; drawing is clipped to what needs painting.
    void FillBlack(const RECT& rect);
    HDC m_hDC = nullptr;
private:
    HWND m_hWnd;
    struct State;
    State* m_pState;
};

class WindowDC {
public:
    explicit WindowDC(Wnd& wnd);
    ~WindowDC();
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC m_hDC = nullptr;   // null when none could be had
private:
    HWND m_hWnd;
};

// The part two rectangles share; empty (right <= left or bottom <= top) when none.
inline RECT Intersection(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The smallest rectangle holding both.
inline RECT Union(const RECT& a, const RECT& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Part of a bottom-up bitmap: columns x to x + width, and rows y to y + height counted from the
// bottom row, as StretchDIBits counts them.
struct DibRect {
    int x, y, width, height;
};

// Draws a 24-bit bottom-up bitmap of srcWidth x srcHeight pixels (rows of stride bytes), or the
// part src of it, scaled to the destination rectangle and clipped to the clip rectangle. A
// shrinking draw gives each pixel the mean of the source area it covers; a draw at full size is
// a plain copy.
void DrawDib(HDC hdc, const RECT& dest, const RECT& clip, const unsigned char* bits, int srcWidth,
             int srcHeight, int stride, const DibRect* src = nullptr);

// Fills the rectangle with black.
void FillBlack(HDC hdc, const RECT& rect);

// Draws a message in light grey letters on black, centred in the area and clipped to it; lines
// break at line feeds and wherever the area is too narrow. The letters are about a fortieth of
// the area's height, and never smaller than the system's small ones.
void DrawMessageText(HDC hdc, const RECT& area, const std::string& text);

}  // namespace fw
