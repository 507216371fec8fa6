// The screen as the recorded drawings leave it, for tests that compare what a partial
// presentation leaves with what a whole one would show.
#pragma once
#include "platform/headless/test_hooks.h"
#include "saver/picture_rect.h"
#include "saver/saver_wnd.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// A stretch takes the source pixel under each destination pixel's centre; drawings are clipped
// to their clip rectangle (a fill to its own) and to the screen. Texts are not pixels here.
struct Screen {
    Screen(int w, int h) : width(w), height(h), pixels((size_t)w * h, 0) {}

    void Apply(const fw::headless::Drawing& d)
    {
        using fw::headless::Drawing;
        if (d.kind != Drawing::kDib && d.kind != Drawing::kFillBlack)
            return;
        RECT r = d.rect;
        if (d.kind == Drawing::kDib)
            r = fw::Intersection(r, d.clip);
        const int dw = d.rect.right - d.rect.left, dh = d.rect.bottom - d.rect.top;
        for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, height); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, width); ++x) {
                uint32_t c = 0;
                if (d.kind == Drawing::kDib) {
                    const int i = x - d.rect.left, j = y - d.rect.top;
                    const int sx = d.src.x + (int)((2 * i + 1) * (int64_t)d.src.width / (2 * dw));
                    const int fromTop = (int)((2 * j + 1) * (int64_t)d.src.height / (2 * dh));
                    const int sy = d.src.y + d.src.height - 1 - fromTop;   // rows bottom-up
                    const unsigned char* p = &d.bits[(size_t)sy * d.stride + (size_t)sx * 3];
                    c = p[0] | p[1] << 8 | p[2] << 16;
                }
                pixels[(size_t)y * width + x] = c;
            }
    }

    int width, height;
    std::vector<uint32_t> pixels;
};

// The work buffer drawn whole into each area by the areas' rules, on black.
inline Screen WholePresentation(const CSaverWnd& wnd, int screenWidth, int screenHeight,
                                const std::vector<RECT>& areas)
{
    fw::headless::Drawing d;
    d.kind = fw::headless::Drawing::kDib;
    d.src = {0, 0, wnd.m_nWidth, wnd.m_nHeight};
    d.stride = wnd.m_nWidth * 3;
    d.bits.assign(wnd.m_pWork, wnd.m_pWork + (size_t)d.stride * wnd.m_nHeight);
    Screen s(screenWidth, screenHeight);
    for (const RECT& area : areas) {
        d.rect = PictureRect(area, wnd.m_nWidth, wnd.m_nHeight);
        d.clip = area;
        s.Apply(d);
    }
    return s;
}
