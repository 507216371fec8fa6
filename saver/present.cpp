// Puts the work buffer on the screen, the same frame into every area of the window, centred at
// the size the FitMode setting gives the picture there (saver/picture_rect.h) and cut off where
// it is larger than the area; a frame of pictures laid on the monitors goes over them all, as
// it is. Only what changed since the last presentation is drawn; the paint handler asks for all
// of it. A window without a picture shows why in each area instead,
// and what to do about it.
#include "saver_wnd.h"

#include "picture_rect.h"
#include "image/lay_on_monitors.h"
#include "platform/monitors.h"
#include "platform/picture_places.h"

#include <algorithm>
#include <cstdint>

namespace {

// Drawn under the reason there is no picture.
std::string WhatToDo(bool folderNamed)
{
    return std::string("Choose a picture") + (folderNamed ? " or a folder " : " ") +
           fw::WhereToChoosePicture() + ".";
}

// One axis of a changed rectangle: the destination pixels dst0 .. dst1 of the m that the
// source pixels a .. b of n touch, n shrunk to m (or copied, m = n).
struct Span {
    int dst0, dst1;
};

Span MapSpan(int a, int b, int n, int m)
{
    return {(int)((int64_t)a * m / n), (int)(((int64_t)b * m + n - 1) / n)};
}

// Draws the changed rectangles of the width x height frame into the destination rectangle,
// clipped to the area: a picture cut off at the sides stays off the neighbouring monitor.
void DrawRects(HDC hdc, const RECT& dest, const RECT& area, const unsigned char* bits, int width,
               int height, int stride, const BufferRect* rects, int nRects)
{
    const int destWidth = dest.right - dest.left;
    const int destHeight = dest.bottom - dest.top;
    const bool shrunk = destWidth < width || destHeight < height;
    for (int i = 0; i < nRects; ++i) {
        const BufferRect& r = rects[i];
        const Span x = MapSpan(r.x0, r.x1, width, destWidth);
        const Span y = MapSpan(r.y0, r.y1, height, destHeight);
        if (x.dst1 <= x.dst0 || y.dst1 <= y.dst0)
            continue;
        // Rows count from the bottom in the bitmap and from the top on the screen.
        const RECT part = {dest.left + x.dst0, dest.top + destHeight - y.dst1, dest.left + x.dst1,
                           dest.top + destHeight - y.dst0};
        if (shrunk) {
            // The whole frame's draw clipped to the part: each pixel the whole's mean, and only
            // the part's pixels averaged, whatever the sizes.
            fw::DrawDib(hdc, dest, fw::Intersection(part, area), bits, width, height, stride);
        } else {
            const fw::DibRect src = {r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            fw::DrawDib(hdc, part, area, bits, width, height, stride, &src);
        }
    }
}

}  // namespace

std::vector<RECT> CSaverWnd::PresentAreas() const
{
    return fw::PresentAreasOf(m_hWnd);
}

std::vector<RECT> CSaverWnd::FrameAreas() const
{
    if (!m_laidParts.empty())
        return {UnionOf(PresentAreas())};
    return PresentAreas();
}

std::vector<BufferRect> CSaverWnd::PictureParts() const
{
    if (!m_laidParts.empty())
        return m_laidParts;
    return {{0, 0, m_nWidth, m_nHeight}};
}

int CSaverWnd::WidestPart() const
{
    int widest = 0;
    for (const BufferRect& p : PictureParts())
        widest = std::max(widest, p.x1 - p.x0);
    return widest;
}

void CSaverWnd::PresentBuffer(HDC hdc)
{
    if (hdc == nullptr)
        return;
    if (m_pWork == nullptr) {
        if (!m_strLoadError.empty())
            for (const RECT& area : PresentAreas())
                fw::DrawMessageText(hdc, area, m_strLoadError + "\n" + WhatToDo(m_pFolder != nullptr));
        return;
    }
    ++m_nPresentations;
    if (m_dib.IsStale(m_pWork, m_nWidth, m_nHeight))
        m_changed.MarkAll();
    BufferRect rects[DirtyRegion::kMaxRects];
    const int nRects = m_changed.Take(m_nWidth, m_nHeight, rects);
    int stride = 0;
    const unsigned char* bits = m_dib.Update(m_pWork, m_nWidth, m_nHeight, rects, nRects, stride);
    if (!bits)
        return;   // no room this time; the next presentation tries again, whole
    // A frame black since its clearing, as at the start of every show, is filled: a shrink
    // costs as much for black as for a picture.
    const bool black = m_pWork == m_pBlackWork && !m_changed.AnyWritten();
    const bool newPlace = m_bNewPlace;
    m_bNewPlace = false;
    for (const RECT& area : FrameAreas()) {
        if (newPlace)
            fw::FillBlack(hdc, area);
        const RECT dest =
            PictureRect(area, m_nPictureWidth, m_nPictureHeight, FitModeFromSetting(m_nFitMode));
        if (!black)
            DrawRects(hdc, dest, area, bits, m_nWidth, m_nHeight, stride, rects, nRects);
        else if (nRects > 0)
            fw::FillBlack(hdc, fw::Intersection(dest, area));
    }
}
