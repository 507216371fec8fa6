// Drawing into the program's windows: a device context is the window's surface. Pixels go
// through the surface's image, so each draw converts only its own rectangle.
#include "dc.h"

#include "image/area_shrink.h"
#include "surface_x11.h"
#include "wnd.h"

#include <algorithm>

namespace fw {

using namespace x11;

namespace {

HDC ContextOf(HWND hwnd)
{
    WindowRecord* rec = FindWindow(hwnd);
    return rec && rec->pWnd && rec->xwin ? reinterpret_cast<HDC>(SurfaceOf(*rec)) : nullptr;
}

Surface* SurfaceFor(HDC hdc)
{
    return reinterpret_cast<Surface*>(hdc);
}

// The visible part of a shrinking draw, averaged by the program's own shrink. False when no
// room can be had.
bool Shrink(Surface& s, const RECT& dest, const RECT& visible, const unsigned char* bits,
            int stride, const DibRect& src)
{
    const int vw = visible.right - visible.left, vh = visible.bottom - visible.top;
    const size_t outStride = size_t(vw) * 3;
    const unsigned char* out = ShrinkVisible(bits, stride, src, dest, visible, outStride);
    if (!out)
        return false;
    for (int k = 0; k < vh; ++k)
        s.WriteRow(out + size_t(k) * outStride, visible.left, visible.bottom - 1 - k, vw);
    return true;
}

// Any other scale, each pixel the source pixel under its centre.
void Sample(Surface& s, const RECT& dest, const RECT& visible, const unsigned char* bits,
            int stride, const DibRect& src)
{
    const int vw = visible.right - visible.left;
    unsigned char* row = DrawRoom(size_t(vw) * 3);
    if (!row)
        return;
    const int64_t dw = dest.right - dest.left, dh = dest.bottom - dest.top;
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int64_t sy = src.y + (2 * (dest.bottom - 1 - y) + 1) * src.height / (2 * dh);
        const unsigned char* line = bits + size_t(sy) * size_t(stride);
        for (int x = visible.left; x < visible.right; ++x) {
            const int64_t sx = src.x + (2 * (x - dest.left) + 1) * src.width / (2 * dw);
            for (int c = 0; c < 3; ++c)
                row[size_t(x - visible.left) * 3 + c] = line[size_t(sx) * 3 + c];
        }
        s.WriteRow(row, visible.left, y, vw);
    }
}

// A draw at full size. With shared memory a band of rows is put as soon as it is written: the
// server copies one band while the next is widened, and finds it still in the cache (bands of
// 128 rows were the fastest at 1920 and 3840 columns). Sent over the connection, it goes whole:
// many small puts are slower there.
void Copy(Surface& s, const RECT& dest, const RECT& visible, const unsigned char* bits, int stride,
          const DibRect& src)
{
    const int bandRows = s.shared ? 128 : visible.bottom - visible.top;
    const int column = src.x + (visible.left - dest.left);
    for (int top = visible.top; top < visible.bottom; top += bandRows) {
        const int bottom = std::min(top + bandRows, int(visible.bottom));
        // Rows count from the bottom in the bitmap and from the top on the screen.
        for (int y = top; y < bottom; ++y) {
            const int row = src.y + (dest.bottom - 1 - y);
            s.WriteRow(bits + size_t(row) * size_t(stride) + size_t(column) * 3, visible.left, y,
                       visible.right - visible.left);
        }
        s.Put({visible.left, top, visible.right, bottom});
        if (s.shared)
            XFlush(X().dpy);
    }
}

}  // namespace

struct PaintDC::State {};

PaintDC::PaintDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd), m_pState(nullptr)
{
    m_hDC = ContextOf(m_hWnd);
}

PaintDC::~PaintDC()
{
    XFlush(X().dpy);
}

void PaintDC::FillBlack(const RECT& rect)
{
    fw::FillBlack(m_hDC, rect);
}

WindowDC::WindowDC(Wnd& wnd) : m_hWnd(wnd.m_hWnd)
{
    m_hDC = ContextOf(m_hWnd);
}

// What was drawn goes to the server now, not at the next look for input.
WindowDC::~WindowDC()
{
    XFlush(X().dpy);
}

void FillBlack(HDC hdc, const RECT& rect)
{
    Surface* s = SurfaceFor(hdc);
    if (!s || rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    XSetForeground(X().dpy, s->gc, s->Pixel(0, 0, 0));
    XFillRectangle(X().dpy, s->owner->xwin, s->gc, rect.left, rect.top,
                   unsigned(rect.right - rect.left), unsigned(rect.bottom - rect.top));
}

void DrawDib(HDC hdc, const RECT& dest, const RECT& clip, const unsigned char* bits, int srcWidth,
             int srcHeight, int stride, const DibRect* src)
{
    Surface* s = SurfaceFor(hdc);
    if (!s)
        return;
    const DibRect part = src ? *src : DibRect{0, 0, srcWidth, srcHeight};
    const RECT window = {0, 0, s->owner->width, s->owner->height};
    const RECT visible = Intersection(Intersection(dest, clip), window);
    if (visible.right <= visible.left || visible.bottom <= visible.top || part.width < 1 ||
        part.height < 1 || !s->Fit())
        return;
    const int width = dest.right - dest.left, height = dest.bottom - dest.top;
    if (width == part.width && height == part.height) {
        Copy(*s, dest, visible, bits, stride, part);
        return;
    }
    if (width > part.width || height > part.height ||
        !Shrink(*s, dest, visible, bits, stride, part))
        Sample(*s, dest, visible, bits, stride, part);
    s->Put(visible);
}

}  // namespace fw
