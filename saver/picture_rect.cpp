/*
 * Gives a picture taller than the area the area's height, then centres it.
 */
#include "picture_rect.h"

#include <cstdint>

RECT PictureRect(const RECT& area, int width, int height)
{
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    int w = width;
    int h = height;
    if (h > areaHeight) {
        h = areaHeight;
        // 800 x 600 in a height of 300: 800 * 300 / 600 = 400.
        w = (int)((uint32_t)width * (uint32_t)areaHeight / (uint32_t)height);
    }
    // Signed halves truncate toward zero: -51 / 2 is -25.
    const int x = area.left + (areaWidth - w) / 2;
    const int y = area.top + (areaHeight - h) / 2;
    return {x, y, x + w, y + h};
}
