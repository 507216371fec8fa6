// Device contexts: the paint context of WM_PAINT and a context for the whole window, and the two
// drawing operations the program needs.
#pragma once
#include "sys.h"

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

// Draws a 24-bit bottom-up bitmap of srcWidth x srcHeight pixels (rows of stride bytes),
// scaled to the destination rectangle (StretchDIBits with SRCCOPY).
void DrawDib(HDC hdc, int x, int y, int width, int height, const unsigned char* bits,
             int srcWidth, int srcHeight, int stride);

}  // namespace fw
